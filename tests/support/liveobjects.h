#pragma once

// The number of QObjects alive in the process, for tests and benchmarks that
// look for objects left behind. Counting starts when the program is loaded
// (through the hooks Qt keeps for tools that follow objects), so every count
// covers all objects made since; compare counts taken at like moments.
namespace LiveObjects {

long count();

} // namespace LiveObjects
