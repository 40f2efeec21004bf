#ifndef MULTISOURCE_H
#define MULTISOURCE_H

// Programs made of several source files: a folder NAME/ beside NAME.out
// holds main.cbl, the main program, and the other programs it calls,
// one or more per .cbl file. main.cbl carries the steering comments and
// is translated with -M; every other file is translated without it, and
// all the translations are built into one executable.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

struct ProgramSource {
  std::string path;  // the .cbl file
  std::string base;  // its name without the folder and ".cbl"
  bool isMain;       // the file that gets main
};

// The sources of the program NAME: NAME.cbl alone, or main.cbl first and
// then the other .cbl files of the folder NAME/ in name order.
inline std::vector<ProgramSource> programSources(const std::string& directory, const std::string& name) {
  const std::filesystem::path single = directory + "/" + name + ".cbl";
  if (std::filesystem::exists(single)) return {{single.string(), single.stem().string(), true}};
  const std::filesystem::path folder = directory + "/" + name;
  std::vector<ProgramSource> sources{{(folder / "main.cbl").string(), "main", true}};
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".cbl" && entry.path().filename() != "main.cbl") {
      others.push_back(entry.path().string());
    }
  }
  std::sort(others.begin(), others.end());
  for (const std::string& path : others) {
    sources.push_back({path, std::filesystem::path(path).stem().string(), false});
  }
  return sources;
}

#endif
