// Runs a fuzz target without libFuzzer: first every file given (seeds and
// kept regression inputs, or folders of them), then a fixed number of inputs
// from a seeded generator biased towards the characters skins split on.
// Usage: driver [-runs=N] [-seed=S] PATH...
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Feeds byte buffers to the fuzz target it is linked with and prints a summary at the end.
// Arguments are handled from left to right, so a file runs as soon as its path is met, while the
// random inputs start after the last argument. A failed FUZZ_CHECK traps and ends the process, so
// reaching the closing message means that no check failed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

void RunPath(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) {
    // The iterator does not descend, so files in subfolders are not run.
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) RunFile(entry.path());
    }
  } else {
    RunFile(path);
  }
}

std::vector<std::uint8_t> RandomInput(std::mt19937& random) {
  // A character listed twice, such as the comma, is drawn twice as often as one listed once.
  static const char16_t kInteresting[] = u",,\\\\\"\" \t\r\n=-0xX19aFfT";
  std::vector<std::uint8_t> bytes;
  const std::size_t units = std::uniform_int_distribution<std::size_t>(0, 600)(random);
  for (std::size_t i = 0; i < units; ++i) {
    const unsigned pick = std::uniform_int_distribution<unsigned>(0, 9)(random);
    char16_t unit;
    // Seven units in ten come from the list, two are printable ASCII, and one is any 16-bit value,
    // lone surrogates included.
    if (pick < 7) {
      // The array size counts the terminating zero, so the last index drawn is the size minus 2.
      unit = kInteresting[std::uniform_int_distribution<std::size_t>(0, std::size(kInteresting) - 2)(random)];
    } else if (pick < 9) {
      unit = static_cast<char16_t>(std::uniform_int_distribution<unsigned>(0x20, 0x7E)(random));
    } else {
      unit = static_cast<char16_t>(std::uniform_int_distribution<unsigned>(0, 0xFFFF)(random));
    }
    // Low byte first, the order FuzzText reads: 0x0041 is stored as 41 00.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long runs = 20000;
  unsigned long seed = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-runs=", 6) == 0) {
      runs = std::strtoul(argv[i] + 6, nullptr, 10);
    } else if (std::strncmp(argv[i], "-seed=", 6) == 0) {
      seed = std::strtoul(argv[i] + 6, nullptr, 10);
    } else {
      RunPath(argv[i]);
    }
  }
  // One generator serves all runs, so the seed fixes the whole sequence of inputs.
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  for (unsigned long i = 0; i < runs; ++i) {
    std::vector<std::uint8_t> input = RandomInput(random);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("%lu random inputs passed (seed %lu)\n", runs, seed);
  return 0;
}
