// Operating-system services: the executable, folders, temporary files,
// processes and native stack traces.
#pragma once

#include <string>
#include <vector>

extern std::string directory_delimiter;

void FindExeName(int* argc, char*** argv);
std::string GetExeName();
int GetExeSize();
std::string GetConfigDirectory();   // ends with the separator
std::string GetDesktopDirectory();  // no trailing separator; empty when unknown
void MakeConfigDirectory();
int MakeDirectory(const std::string& path);
std::string CreateTempFile();
void SpawnProcess(const std::string& program, const std::vector<std::string>& params);
void PrintNativeStackTrace();
// Ends the process at once with exit code 1: no exit handlers, no flushing.
[[noreturn]] void TerminateProcess();
