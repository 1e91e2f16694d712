#pragma once

#include <QString>

// Gives the running test a fresh, private HOME (and so a fresh Documents
// folder and settings file) and a private runtime folder. Call before anything
// reads a standard path; each call starts from an empty folder again.
namespace TestEnvironment {

QString useFreshHome();
QString documentsFolder();
QString settingsFile();

} // namespace TestEnvironment
