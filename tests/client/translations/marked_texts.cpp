/*
 * Finds the string literals in C++ source that read as words but stand outside the two marking
 * macros. A small scanner walks the code once, keeping a stack of open parentheses, so each
 * literal can be judged by the calls that enclose it. The folder walk only gathers and sorts
 * paths; the per-file function reads each one whole, runs the scanner on it and turns each finding
 * into a line of path, line number and text.
 */
#include "tests/client/translations/marked_texts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace quorvel::testing {
namespace {

// Two words of letters with a space between them: what a person reads, where a name, a key, a path or
// a format of one word is read by a program.
bool reads_as_words(const std::string& text) {
    // Searched anywhere in the text: "list tables" and "the MTU is %1" match, while "key", "a:b"
    // and "x is 5" do not, since both words need two characters.
    static const std::regex words("[A-Za-z]{2,}[^ ]* +[A-Za-z']{2,}");
    return std::regex_search(text, words);
}

bool is_name_character(char c) {
    // The cast matters for bytes above 127, as in UTF-8 text: a negative char passed to isalnum is
    // undefined behaviour.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

class Scanner {
public:
    explicit Scanner(const std::string& code) : code(code) {}

    std::vector<UnmarkedText> run() {
        // Each open parenthesis, and whether it opens a marking macro's arguments.
        std::vector<bool> marking;
        // The name just before the current position. Spaces, line breaks and comments leave it
        // alone, so a macro name and its parenthesis may stand apart; literals and punctuation
        // clear it.
        std::string last_name;
        bool line_start = true;
        while (at < code.size()) {
            const char c = code[at];
            if (c == '\n') {
                ++line;
                ++at;
                line_start = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                ++at;
                continue;
            }
            if (line_start && c == '#') {
                skip_preprocessor_line();
                continue;
            }
            line_start = false;
            if (code.compare(at, 2, "//") == 0) {
                skip_to_end_of_line();
                continue;
            }
            if (code.compare(at, 2, "/*") == 0) {
                skip_block_comment();
                continue;
            }
            // Read as a literal so that '"' does not open a string and '(' does not push a
            // parenthesis.
            if (c == '\'') {
                skip_quoted('\'');
                last_name.clear();
                continue;
            }
            // Tested before names, or the R would be taken as a name and the raw text read as an
            // ordinary literal.
            if (c == '"' || (c == 'R' && code.compare(at, 2, "R\"") == 0)) {
                // Taken before reading, because a raw literal moves the line count on: a finding
                // carries the line its literal opens on.
                const int starts = line;
                const std::string text = c == 'R' ? read_raw() : read_quoted();
                // Any open parenthesis counts, not just the innermost. In
                // filled(QUORVEL_TRANSLATABLE("platform", "the MTU is %1"), ...) the stack is
                // {false, true} at the text; after the macro closes it is {false}, and later
                // arguments count as unmarked again.
                const bool marked = std::find(marking.begin(), marking.end(), true) != marking.end();
                if (!marked && reads_as_words(text)) {
                    found.push_back({starts, text});
                }
                last_name.clear();
                continue;
            }
            if (is_name_character(c)) {
                const std::size_t start = at;
                while (at < code.size() && is_name_character(code[at])) {
                    ++at;
                }
                last_name = code.substr(start, at - start);
                // A prefix of a literal (u8"", L"") belongs to it.
                continue;
            }
            if (c == '(') {
                marking.push_back(last_name == "QUORVEL_TRANSLATABLE" || last_name == "QUORVEL_UNSHOWN");
            } else if (c == ')' && !marking.empty()) {
                marking.pop_back();
            }
            last_name.clear();
            ++at;
        }
        return std::move(found);
    }

private:
    void skip_to_end_of_line() {
        while (at < code.size() && code[at] != '\n') {
            ++at;
        }
    }

    void skip_preprocessor_line() {
        while (at < code.size() && code[at] != '\n') {
            // A backslash before the line break carries the directive on, so the loop steps over
            // both and counts the line here. The final line break is left for run() to count.
            if (code[at] == '\\' && at + 1 < code.size() && code[at + 1] == '\n') {
                ++line;
                ++at;
            }
            ++at;
        }
    }

    void skip_block_comment() {
        const std::size_t end = code.find("*/", at + 2);
        const std::size_t stop = end == std::string::npos ? code.size() : end + 2;
        line += int(std::count(code.begin() + std::ptrdiff_t(at), code.begin() + std::ptrdiff_t(stop), '\n'));
        at = stop;
    }

    std::string read_quoted() { return skip_quoted('"'); }

    std::string skip_quoted(char quote) {
        std::string text;
        ++at;
        while (at < code.size() && code[at] != quote && code[at] != '\n') {
            // An escape yields the character after the backslash: \" does not end the literal, and
            // \n is kept as the letter n.
            if (code[at] == '\\' && at + 1 < code.size()) {
                text.push_back(code[at + 1]);
                at += 2;
                continue;
            }
            text.push_back(code[at++]);
        }
        ++at;
        return text;
    }

    std::string read_raw() {
        // R"delimiter( ... )delimiter"
        const std::size_t open = code.find('(', at + 2);
        if (open == std::string::npos) {
            at = code.size();
            return {};
        }
        // For R"code( the delimiter is "code" and the literal ends only at )code", so quotes and
        // parentheses inside the text do not end it.
        const std::string closing = ")" + code.substr(at + 2, open - at - 2) + "\"";
        const std::size_t end = code.find(closing, open);
        const std::size_t stop = end == std::string::npos ? code.size() : end;
        std::string text = code.substr(open + 1, stop - open - 1);
        line += int(std::count(text.begin(), text.end(), '\n'));
        at = end == std::string::npos ? code.size() : end + closing.size();
        return text;
    }

    // Held by reference, so the string must outlive the scanner.
    const std::string& code;
    std::size_t at = 0;
    int line = 1;
    std::vector<UnmarkedText> found;
};

} // namespace

std::vector<UnmarkedText> unmarked_texts(const std::string& code) {
    return Scanner(code).run();
}

std::vector<std::string> unmarked_texts_below(const std::vector<std::filesystem::path>& folders,
                                              const std::vector<std::filesystem::path>& left_out) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto& path = entry.path();
            const bool left = std::any_of(left_out.begin(), left_out.end(), [&path](const auto& out) {
                const auto relative = path.lexically_relative(out);
                return !relative.empty() && *relative.begin() != "..";
            });
            if (entry.is_regular_file() && !left &&
                (path.extension() == ".cpp" || path.extension() == ".h")) {
                files.push_back(path);
            }
        }
    }
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return unmarked_texts_of(files);
}

std::vector<std::string> unmarked_texts_of(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> found;
    for (const auto& file : files) {
        std::ifstream in(file);
        if (!in) {
            // A file moved or renamed would otherwise leave the check passing on nothing.
            found.push_back(file.string() + ": cannot be read");
            continue;
        }
        std::stringstream code;
        code << in.rdbuf();
        for (const auto& text : unmarked_texts(code.str())) {
            found.push_back(file.string() + ":" + std::to_string(text.line) + ": \"" + text.text + "\"");
        }
    }
    return found;
}

} // namespace quorvel::testing
