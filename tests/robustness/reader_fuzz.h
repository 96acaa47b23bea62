// The kit of the readers' fuzz tests: seeded mutations of good files, and a
// watchdog that bounds each case. Plain C++, so the window's store fuzz and
// the file readers' fuzz share it.
// AIRLARK_FUZZ_SCALE multiplies the number of cases (scripts/soak sets it).
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace airlark::fuzz {

inline constexpr auto kCaseBound = std::chrono::seconds(20);  // far above any case; reached only by a hang

inline int Scale()
{
    const char* s = std::getenv("AIRLARK_FUZZ_SCALE");
    const int v = s ? std::atoi(s) : 1;
    return v > 0 ? v : 1;
}

inline std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of `dir` ending in `extension`, in name order.
inline std::vector<std::string> Seeds(const char* dir, const char* extension)
{
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> seeds;
    for (const auto& p : paths) seeds.push_back(Slurp(p));
    return seeds;
}

// Aborts the program, naming the case, when one case outlives the bound.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!stop_) {
                  const auto started = started_;
                  if (wake_.wait_for(lock, kCaseBound, [&] { return stop_ || started_ != started; })) continue;
                  std::fprintf(stderr, "case %s ran past %lld s: a hang\n", name_.c_str(),
                               static_cast<long long>(kCaseBound.count()));
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Start(std::string name)
    {
        {
            std::lock_guard lock(mutex_);
            name_ = std::move(name);
            ++started_;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string name_;
    std::uint64_t started_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

// Seeded, so a failing case is found again by its number.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : rng_(seed) {}

    // One to three of: bit flips, a cut, a hostile piece, a long line, UTF-16,
    // a piece doubled or dropped, a digit run made huge, random bytes.
    std::string Mutate(std::string s)
    {
        const int edits = 1 + int(Below(3));
        for (int i = 0; i < edits; ++i) s = Once(std::move(s));
        return s;
    }

    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : rng_() % n; }
    std::size_t At(const std::string& s) { return std::size_t(Below(s.size() + 1)); }

private:
    std::string Once(std::string s)
    {
        static const char* const kInserts[] = {
            "\0",
            "\xff\xfe",
            "\xfe\xff",
            "\xef\xbb\xbf",
            "\r",
            "\n",
            "\t",
            " ",
            "#",
            "-",
            "+",
            "1e999",
            "0.5",
            "99999999999999999999999999999999",
            "9223372036854775807",
            "-9223372036854775808",
            "4294967296",
            "\"",
            "{",
            "}",
            "[",
            "]",
            ",",
            ":",
            "\\u0000",
            "\\ud800",
            "\xe2\x80\xa8",
            "\xe2\x80\xae",
            "<h1>",
            "ScrollBar",
            "Button",
            "CheckBox",
            "RadioButton",
        };
        switch (Below(9)) {
        case 0:  // bit flips
            for (int k = 0; k < 4 && !s.empty(); ++k) s[std::size_t(Below(s.size()))] ^= char(1 << Below(8));
            return s;
        case 1:  // cut
            return s.substr(0, At(s));
        case 2: {  // a hostile piece inserted
            const char* piece = kInserts[Below(std::size(kInserts))];
            const std::string p = piece[0] == '\0' ? std::string(1, '\0') : std::string(piece);
            return s.insert(At(s), p);
        }
        case 3: {  // a long line
            const std::size_t n = Below(2) ? 5000 : 70000;
            return s.insert(At(s), std::string(n, char('0' + Below(10))));
        }
        case 4: {  // as UTF-16, either byte order, no mark
            std::string out;
            const bool big = Below(2);
            for (char c : s.substr(0, 4096)) {
                if (big) out += '\0';
                out += c;
                if (!big) out += '\0';
            }
            return out;
        }
        case 5: {  // a piece doubled
            const std::size_t a = At(s);
            const std::size_t n = std::size_t(Below(std::min<std::size_t>(200, s.size() - a + 1)));
            return s.insert(a, s.substr(a, n));
        }
        case 6: {  // a piece dropped
            const std::size_t a = At(s);
            return s.erase(a, std::size_t(Below(64)));
        }
        case 7: {  // a digit run made huge
            for (std::size_t i = At(s); i < s.size(); ++i)
                if (s[i] >= '0' && s[i] <= '9') return s.insert(i, std::string(1 + Below(40), '9'));
            return s;
        }
        default: {  // random bytes
            std::string junk;
            for (std::uint64_t k = 0, n = 1 + Below(32); k < n; ++k) junk += char(Below(256));
            return s.insert(At(s), junk);
        }
        }
    }

    std::mt19937_64 rng_;
};

}  // namespace airlark::fuzz
