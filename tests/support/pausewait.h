#pragma once

// The deadline of a wait that spans the program's own fixed pauses: a library
// scan (2 s, then 200 ms for the last camera group), the live page's refresh
// (1.5 s after its event, then 500 ms and 200 ms), its unplug check (every
// 1.2 s), the device layer's reading of the mount table (every second), or
// one of these queued behind another. It only guards against a hang: ten
// times such a wait and more, so that the tests also pass on a loaded machine
// and under sanitizers. The wait ends as soon as its condition holds.
constexpr int PauseWaitMs = 60000;
