// Stand-in for libFuzzer's main when the game is built with g++: replays every file of the corpus
// folders given on the command line, then feeds mutated copies of them (and random bytes) to the
// target until the time given with --seconds is spent. Deterministic for a given corpus.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Each input goes through the one target function linked into the program, first the corpus files
// unchanged, then edited copies until the deadline. The target's return value is ignored, so a
// failure shows only when the target ends the process, as with abort. The closing count is
// therefore printed only if every input got through.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    double seconds = 3.0;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, with no value after it, the flag is taken for a path instead.
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
            continue;
        }
        std::error_code ec;
        std::filesystem::path root(argv[i]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(root, ec)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (std::filesystem::is_regular_file(root, ec)) {
            files.push_back(root);
        }
        // Directory order is unspecified, and the random picks below are indexes into the corpus,
        // so sorting keeps them repeatable.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const auto& c : corpus) LLVMFuzzerTestOneInput(c.data(), c.size());
    // Added after the replay so the remainders by corpus.size() below never divide by zero; the
    // final count then says 1.
    if (corpus.empty()) corpus.push_back({});

    std::mt19937_64 rng(12345);
    // The seed fixes the sequence of mutations, but machine speed decides how far it gets.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    size_t runs = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // A copy, so edits never build up in the corpus.
        std::vector<uint8_t> buf = corpus[rng() % corpus.size()];
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 5) {
                case 0: if (!buf.empty()) buf[rng() % buf.size()] = static_cast<uint8_t>(rng()); break;
                case 1: buf.insert(buf.begin() + static_cast<long>(buf.empty() ? 0 : rng() % buf.size()), static_cast<uint8_t>(rng())); break;
                case 2: if (!buf.empty()) buf.erase(buf.begin() + static_cast<long>(rng() % buf.size())); break;
                // Always shortens: 5 bytes become 0 to 4.
                case 3: if (!buf.empty()) buf.resize(rng() % buf.size()); break;
                case 4: { const auto& other = corpus[rng() % corpus.size()];
                          buf.insert(buf.end(), other.begin(), other.begin() + static_cast<long>(other.empty() ? 0 : rng() % other.size())); break; }
            }
        }
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
        ++runs;
    }
    std::cout << "replayed " << corpus.size() << " corpus inputs and " << runs << " mutations\n";
    return 0;
}
