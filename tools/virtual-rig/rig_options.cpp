#include "rig_options.h"

#include <charconv>
#include <string_view>

#include "line_check.h"

namespace virtualrig {
namespace {

constexpr const char* kUsage =
    "Usage: tessaly-virtual-rig [options]\n"
    "A virtual FT-857 on a pseudo-terminal. The first line printed is the port to open in the\n"
    "panel; then one line per frame the radio receives: time, bytes, meaning, state after it.\n"
    "\n"
    "  --baud RATE     the radio's CAT rate: 4800 (default), 9600 or 38400\n"
    "  --link PATH     also make PATH a symbolic link to the port (an old link there is\n"
    "                  replaced; any other file is left alone and the rig does not start)\n"
    "  --no-ack        do not answer set commands with a 00 byte\n"
    "  --frames N      stop after N frames\n"
    "  --state-lines   after each frame also print \"state\" and the state as key=value pairs\n"
    "  --help          print this and stop\n"
    "\n"
    "Ctrl+C stops it.\n";

std::optional<long> wholeNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

ParsedOptions failure(const std::string& what) {
    return {std::nullopt, 2, "tessaly-virtual-rig: " + what + "\n\n" + kUsage};
}

}  // namespace

ParsedOptions parse_options(int argc, char** argv) {
    RigOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            return {std::nullopt, 0, kUsage};
        } else if (arg == "--baud") {
            const auto text = value();
            const auto baud = text ? wholeNumber(*text) : std::nullopt;
            if (!baud || !is_radio_rate(static_cast<int>(*baud))) {
                return failure("--baud takes one of the radio's rates: 4800, 9600 or 38400");
            }
            options.baud = static_cast<int>(*baud);
        } else if (arg == "--link") {
            const auto text = value();
            if (!text || text->empty()) return failure("--link takes a path");
            options.link_path = std::string(*text);
        } else if (arg == "--no-ack") {
            options.acknowledge = false;
        } else if (arg == "--frames") {
            const auto text = value();
            const auto count = text ? wholeNumber(*text) : std::nullopt;
            if (!count || *count <= 0) return failure("--frames takes a whole number above 0");
            options.frame_limit = *count;
        } else if (arg == "--state-lines") {
            options.state_lines = true;
        } else {
            return failure("unknown option " + std::string(arg));
        }
    }
    return {options, 0, {}};
}

}  // namespace virtualrig
