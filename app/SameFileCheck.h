#pragma once

#include <string>
#include <vector>

namespace app {

// One file the run reads or writes, with the option that names it.
struct NamedFile {
    std::string option;  // "--log"
    std::string path;    // empty: not used this run
};

// Names the first two options that lead to one file (after following links
// and dots), as "--log and --settings both name FILE"; empty when all differ.
// A log written over the settings or a trace over the script destroys them.
std::string FindSameFile(const std::vector<NamedFile>& files);

}  // namespace app
