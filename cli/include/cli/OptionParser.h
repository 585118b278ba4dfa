#pragma once

// The command line of both programs, read one way: `--name value` or `--name=value`, flags without a value,
// `--help` and `--version`; a wrong option is named and the program exits with status 2.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace courtrover::cli {

// The exit status of a wrong command line (or a wrong path in it, or in the environment).
inline constexpr int kUsageExitCode = 2;

class OptionParser {
public:
    // Takes an option's value; answers what is wrong with it ("'x' is not a whole number"), nothing when the
    // value is taken.
    using Reader = std::function<std::optional<std::string>(const std::string& value)>;

    // `summary` is the usage line after the program's name.
    OptionParser(std::string program, std::string version, std::string summary);

    // `--name`, which takes no value.
    void Flag(std::string name, std::string help, std::function<void()> set);
    void Flag(std::string name, std::string help, bool& target);
    // `--name VALUE` or `--name=VALUE`.
    void Value(std::string name, std::string valueName, std::string help, Reader read);

    struct Outcome {
        enum class Action { Run, Help, Version, Wrong };
        Action action = Action::Run;
        // For Wrong: what is wrong, naming the option ("--seed: 'x' is not a whole number").
        std::string problem;
    };
    // Reads the arguments (without the program's own name) in order; the last of a repeated option wins.
    Outcome Parse(const std::vector<std::string>& arguments) const;

    // Does what the outcome asks: the usage on standard output for --help, the version for --version, the
    // problem on standard error for a wrong line. Nothing when the program should run; otherwise the exit
    // status.
    std::optional<int> Respond(const Outcome& outcome) const;
    // Parse, then Respond.
    std::optional<int> Run(int argc, char** argv) const;

    std::string Usage() const;

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        Reader read;
    };
    const Option* Find(const std::string& name) const;

    std::string program_;
    std::string version_;
    std::string summary_;
    std::vector<Option> options_;
};

}  // namespace courtrover::cli
