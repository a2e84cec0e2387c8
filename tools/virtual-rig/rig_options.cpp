// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig_options.h"

#include <charconv>
#include <string_view>

#include "line_check.h"

namespace virtualrig {
namespace {

// Turns the command line into RigOptions and applies single meter lines to a Meters value.
// parse_options() walks the arguments once, and the first wrong one ends the walk through
// failure(). It shares kMeterNames, wholeNumber() and the upper bound with set_meter(), so both
// take the same names and readings.
constexpr const char* kUsage =
    "Usage: tessaly-virtual-rig [options]\n"
    "A virtual FT-857 (or FT-817) on a pseudo-terminal. The first line printed is the port to\n"
    "open in the panel; then one line per frame the radio receives: time, bytes, meaning, state\n"
    "after it.\n"
    "\n"
    "  --model 857|817 the radio: FT-857 (default) or FT-817, which also has the transmit meters\n"
    "  --baud RATE     the radio's CAT rate: 4800 (default), 9600 or 38400\n"
    "  --link PATH     also make PATH a symbolic link to the port (an old link there is\n"
    "                  replaced; any other file is left alone and the rig does not start)\n"
    "  --no-ack        do not answer set commands with a 00 byte\n"
    "  --frames N      stop after N frames\n"
    "  --state-lines   after each frame also print \"state\" and the state as key=value pairs\n"
    "  --s-meter N, --power N, --swr N, --alc N, --mod N\n"
    "                  meter readings, 0 to 15 as on the line (defaults: S5, power 6, SWR 1,\n"
    "                  ALC 2, modulation 4); a line such as \"swr 3\" on standard input sets one\n"
    "                  while the rig runs\n"
    "  --help          print this and stop\n"
    "\n"
    "Ctrl+C stops it.\n";

// The number must fill the whole text: "12x", " 3", "+3" and an empty text give none, as does a
// value too large for a long. "-3" gives -3, so callers check the range themselves.
std::optional<long> wholeNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Ties a name to the Meters field it sets through a pointer to member, so a new meter needs a
// table entry here and no branch of its own in the parsers.
struct MeterName {
    std::string_view name;
    std::uint8_t Meters::*field;
};
constexpr MeterName kMeterNames[] = {
    {"s-meter", &Meters::s_meter}, {"power", &Meters::power}, {"swr", &Meters::swr},
    {"alc", &Meters::alc},         {"mod", &Meters::mod},
};
// The largest value that fits in four bits, which is the room a reading has in the radio's
// answers.
constexpr long kMeterMax = 15;

const MeterName* meterNamed(std::string_view name) {
    for (const MeterName& m : kMeterNames) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

// A result without options makes main() print the message and end; as the code is not 0, the
// message goes to stderr.
ParsedOptions failure(const std::string& what) {
    return {std::nullopt, 2, "tessaly-virtual-rig: " + what + "\n\n" + kUsage};
}

}  // namespace

// Arguments count from left to right: a repeated option keeps its last value, and --help is
// reached only if nothing before it was wrong.
ParsedOptions parse_options(int argc, char** argv) {
    RigOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the following argument, so that the loop does not read the value again as
        // an option. None when the command line ends here.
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
            // 0 is refused because in RigOptions it stands for no limit.
            if (!count || *count <= 0) return failure("--frames takes a whole number above 0");
            options.frame_limit = *count;
        } else if (arg == "--state-lines") {
            options.state_lines = true;
        } else if (arg == "--model") {
            const auto text = value();
            // A missing value is an empty optional, which equals neither text, so it ends in the
            // same failure as a wrong one.
            if (text == "857") {
                options.model = Model::Ft857;
            } else if (text == "817") {
                options.model = Model::Ft817;
            } else {
                return failure("--model takes 857 or 817");
            }
        } else if (arg.rfind("--", 0) == 0 && meterNamed(arg.substr(2)) != nullptr) {
            const auto text = value();
            const auto reading = text ? wholeNumber(*text) : std::nullopt;
            // Checked while still a long: 256 is refused here, where the cast to a byte would have
            // made it 0.
            if (!reading || *reading < 0 || *reading > kMeterMax) {
                return failure(std::string(arg) + " takes a reading from 0 to 15");
            }
            // The branch condition has already found this name, so the lookup cannot give null.
            options.meters.*(meterNamed(arg.substr(2))->field) =
                static_cast<std::uint8_t>(*reading);
        } else {
            return failure("unknown option " + std::string(arg));
        }
    }
    return {options, 0, {}};
}

// Writes the meter only after both name and reading have passed, so a wrong line leaves meters as
// they were. Spaces and carriage returns at the end are cut first; a second space between name and
// number makes the reading fail.
std::optional<std::string> set_meter(std::string_view line, Meters& meters) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    const auto space = line.find(' ');
    // A name without a space has no reading, so "swr" alone gets the same hint as an unknown name.
    const MeterName* meter =
        space == std::string_view::npos ? nullptr : meterNamed(line.substr(0, space));
    // Built by appending: GCC 12 warns falsely about "..." + std::string at -O2.
    std::string quoted = "\"";
    quoted.append(line);
    quoted += "\": ";
    if (meter == nullptr) {
        return quoted +
               "say a meter (s-meter, power, swr, alc, mod) and a reading, as in \"swr 3\"";
    }
    const auto reading = wholeNumber(line.substr(space + 1));
    if (!reading || *reading < 0 || *reading > kMeterMax) {
        return quoted + "a reading goes from 0 to 15";
    }
    meters.*(meter->field) = static_cast<std::uint8_t>(*reading);
    return std::nullopt;
}

}  // namespace virtualrig
