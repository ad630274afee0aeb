// skin_format_reference FILE            writes the reference of the skin format to FILE
// skin_format_reference --check FILE    exit status 1 when FILE is not what it would write
//
// The reference (docs/skin-format.md) comes from the table of keys the engine
// and the linter share, and from the layouts of the control lines that the
// parsers read; the test command checks that the one in the repository is up
// to date.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "SkinFormatReference.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: skin_format_reference [--check] FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) return Usage();
  const char* path = argv[argc - 1];
  const std::string reference = core::SkinFormatReference();
  if (check) {
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (written == reference) return 0;
    std::fprintf(stderr,
                 "%s is not the reference the table of keys gives (core/SkinSectionKeys.cpp, "
                 "core/ControlLines.cpp); run scripts/skin-format.sh to write it again\n",
                 path);
    return 1;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << reference;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s cannot be written\n", path);
    return 1;
  }
  return 0;
}
