/*
 * Keeps a table of options, each with a reader callback, and walks the command line against it.
 * Flag and Value fill the table, Parse finds the option for an argument and hands the value to its
 * reader, and Respond turns the outcome into output and an exit status. Options must be added
 * before Parse, and whatever their readers refer to must still be alive then. Parse stops at the
 * first help, version or wrong argument, so the readers of earlier options have already run.
 */
#include "cli/OptionParser.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace courtrover::cli {

namespace {
// Where help texts start: "  --log-level LEVEL" is 19 characters and gets 5 spaces. Text of 24 or
// more gets a single space.
constexpr size_t kHelpColumn = 24;

// A plain option name: lower-case letters, digits and inner dashes.
bool IsOptionName(const std::string& name) {
    // A bare "--" and "--=x" both leave an empty name and end here.
    if (name.empty() || name.front() == '-' || name.back() == '-') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}
}  // namespace

OptionParser::OptionParser(std::string program, std::string version, std::string summary)
    : program_(std::move(program)), version_(std::move(version)), summary_(std::move(summary)) {}

void OptionParser::Flag(std::string name, std::string help, std::function<void()> set) {
    // The empty value name is what marks a flag for Parse and Usage; its reader ignores the value
    // and never reports a problem.
    options_.push_back({std::move(name), {}, std::move(help), [set = std::move(set)](const std::string&) {
                            set();
                            return std::optional<std::string>();
                        }});
}

void OptionParser::Flag(std::string name, std::string help, bool& target) {
    Flag(std::move(name), std::move(help), [&target] { target = true; });
}

void OptionParser::Value(std::string name, std::string valueName, std::string help, Reader read) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

const OptionParser::Option* OptionParser::Find(const std::string& name) const {
    // The first match wins, so a name added twice keeps its first reader.
    for (const Option& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

OptionParser::Outcome OptionParser::Parse(const std::vector<std::string>& arguments) const {
    using Action = Outcome::Action;
    const auto wrong = [](std::string problem) { return Outcome{Action::Wrong, std::move(problem)}; };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Tested before the dash checks, which would call it malformed.
        if (argument == "-h") return {Action::Help, {}};
        if (!argument.starts_with("--")) {
            if (argument.starts_with("-"))
                return wrong("malformed option '" + argument + "' (options are --name or --name=value)");
            return wrong("unexpected argument '" + argument + "'");
        }
        // Only the first equals sign splits: "--seed=a=b" has it at 6, so the name is the 4
        // characters from 2, "seed", and the value is "a=b".
        const size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        if (!IsOptionName(name))
            return wrong("malformed option '" + argument + "' (options are --name or --name=value)");
        // Answered before the table is searched, so an added option with either name would not be
        // reached.
        if (name == "help" || name == "version") {
            if (equals != std::string::npos) return wrong("--" + name + " takes no value");
            return {name == "help" ? Action::Help : Action::Version, {}};
        }
        const Option* option = Find(name);
        if (option == nullptr) return wrong("unknown option --" + name);

        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos) return wrong("--" + name + " takes no value");
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else {
            // The next argument is the value, unless it is the next option.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                return wrong("--" + name + " needs a value (" + option->valueName + ")");
            // Moves past the value so that the loop doesn't read it as an option. A single dash is
            // accepted here, so "--seed -5" gives "-5", while a value starting with two dashes
            // needs the equals form.
            value = arguments[++i];
        }
        // Catches "--name=" as well as an empty next argument, so the reader of an option that
        // takes a value never sees an empty one.
        if (!option->valueName.empty() && value.empty())
            return wrong("--" + name + " needs a value (" + option->valueName + ")");
        if (const auto problem = option->read(value)) return wrong("--" + name + ": " + *problem);
    }
    return {};
}

std::optional<int> OptionParser::Respond(const Outcome& outcome) const {
    switch (outcome.action) {
        case Outcome::Action::Run:
            return std::nullopt;
        case Outcome::Action::Help:
            std::fputs(Usage().c_str(), stdout);
            return 0;
        case Outcome::Action::Version:
            std::printf("%s %s\n", program_.c_str(), version_.c_str());
            return 0;
        case Outcome::Action::Wrong:
            std::fprintf(stderr, "%s: %s\nRun '%s --help' for the options.\n", program_.c_str(),
                         outcome.problem.c_str(), program_.c_str());
            return kUsageExitCode;
    }
    return kUsageExitCode;
}

std::optional<int> OptionParser::Run(int argc, char** argv) const {
    // Skips the program's own name, so argc must be at least 1.
    return Respond(Parse(std::vector<std::string>(argv + 1, argv + argc)));
}

std::string OptionParser::Usage() const {
    std::string text = "usage: " + program_ + " " + summary_ + "\n";
    const auto line = [&text](const std::string& name, const std::string& valueName,
                              const std::string& help) {
        std::string left = "  --" + name + (valueName.empty() ? "" : " " + valueName);
        left.append(left.size() < kHelpColumn ? kHelpColumn - left.size() : 1, ' ');
        text += left + help + "\n";
    };
    for (const Option& option : options_)
        line(option.name, option.valueName, option.help);
    // These two are not in the table, as Parse handles them itself, so they are listed by hand.
    line("help", {}, "print this and exit");
    line("version", {}, "print the version and exit");
    return text;
}

}  // namespace courtrover::cli
