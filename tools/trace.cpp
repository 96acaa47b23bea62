#include "tools/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "flightlog/rows.h"

namespace airlark::trace {

bool ReadScriptFile(const char* program, const char* script, std::int64_t ticks, std::vector<ScriptEvent>& events)
{
    const bool fromStdin = std::string_view(script) == "-";
    const std::string name = fromStdin ? "<stdin>" : script;
    const int fd = fromStdin ? STDIN_FILENO : ::open(script, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "%s: %s: cannot read: %s\n", program, name.c_str(), std::strerror(errno));
        return false;
    }
    ScriptHeader header;
    const std::optional<ScriptError> error = ReadScript(fd, ticks, events, {}, &header);
    if (!fromStdin) ::close(fd);
    if (error) {
        std::fprintf(stderr, "%s: %s:%lld: %s\n", program, name.c_str(), static_cast<long long>(error->line),
                     error->message.c_str());
        return false;
    }
    if (header.cutLine > 0)
        std::fprintf(stderr, "%s: %s:%lld: the recording is cut here mid-line; flown up to the line before\n",
                     program, name.c_str(), static_cast<long long>(header.cutLine));
    return true;
}

std::optional<std::string_view> OptionValue(std::string_view name, int argc, char** argv, int& i)
{
    const std::string_view a = argv[i];
    if (a == name) {
        if (i + 1 >= argc) return std::nullopt;
        return std::string_view(argv[++i]);
    }
    if (a.size() > name.size() && a.substr(0, name.size()) == name && a[name.size()] == '=')
        return a.substr(name.size() + 1);
    return std::nullopt;
}

bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink,
              const Prepare& prepare)
{
    return WriteRows(RowFormat::Trace, events, ticks, decimal, sink, {}, prepare);
}

}  // namespace airlark::trace
