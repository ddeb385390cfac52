// The mutation operators. Every operator looks only at the significant
// tokens (names, numbers, punctuators): comments, literals and preprocessor
// lines are single tokens it steps over. Where the grammar needs more than
// tokens (is this '<' a template bracket? is this a statement?) a small
// heuristic decides; when it guesses wrong the mutant does not compile, and
// the run counts it apart.
#include "mutants/mutate.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace problemset {

// The position in this list is used twice: make_mutants ranks edits at the same offset by it, and
// format_mutants prints its table rows in this order. An operator name used in an edit but absent
// here would rank last and get no row.
const std::vector<std::string> mutation_operators = {"relational", "arithmetic", "constant",   "logical",
                                                     "narrow",     "statement",  "return",     "loop_bound"};

namespace {

// The significant tokens of a source and what the operators need to know of
// them: their text, which '<' '>' are template brackets, and where the
// statements of code blocks start and end.
struct token_view {
    // A view of the caller's text: token offsets count into it and text() returns slices of it, so
    // it has to outlive the token_view.
    std::string_view source;
    std::vector<source_token> tokens; // significant only
    // Runs parallel to tokens, one flag each. mark_template_brackets fills it, and relational,
    // declaration_look and loop_bounds read it.
    std::vector<bool> template_bracket;
    std::vector<bool> in_code_block; // the innermost open brace is a function body or a block within one

    std::string_view text(size_t i) const { return source.substr(tokens[i].offset, tokens[i].length); }
    // Unlike text(), this and name() check the bound, so a look ahead such as is(i + 2, "=") near
    // the end of the source is simply false.
    bool is(size_t i, std::string_view word) const { return i < tokens.size() && text(i) == word; }
    bool name(size_t i) const { return i < tokens.size() && tokens[i].kind == token_kind::name; }
};

// A statement that begins with one of these is kept by declaration_look, either because it
// declares something or because it is control flow and not an expression. The set also holds
// return, break and continue, so statements() has to test for those three before it asks
// declaration_look.
const std::set<std::string_view> statement_keywords = {
    "if",       "for",       "while",     "do",           "switch",    "case",     "default",  "else",
    "goto",     "try",       "catch",     "throw",        "using",     "typedef",  "static_assert",
    "namespace", "template", "struct",    "class",        "enum",      "union",    "const",    "constexpr",
    "static",   "auto",      "int",       "long",         "short",     "char",     "bool",     "double",
    "float",    "unsigned",  "signed",    "void",         "size_t",    "volatile", "extern",   "inline",
    "thread_local", "friend", "public",   "private",      "protected", "typename", "decltype", "return",
    "break",    "continue",  "co_return", "co_yield",     "register",  "consteval", "constinit"};

// Names after which a '+' or '-' is unary: they end no operand.
const std::set<std::string_view> operand_less_names = {"return", "case", "throw", "co_return", "co_yield",
                                                       "else",   "do",   "sizeof", "operator"};

// Pairs every '<' that follows a name with a '>' before anything that cannot
// stand inside template arguments (';', braces, '&&', '||', '?', an
// unbalanced closing bracket): both are then template brackets.
void mark_template_brackets(token_view& v) {
    v.template_bracket.assign(v.tokens.size(), false);
    for (size_t i = 1; i < v.tokens.size(); ++i) {
        // A '<' after anything but a name or "::", such as a number or ')', stays a comparison.
        // The scan starts at 1 because it looks at the token before.
        if (!v.is(i, "<") || !(v.name(i - 1) || v.is(i - 1, "::"))) continue;
        int depth = 1, brackets = 0;
        // Brackets are collected here first and marked only once the outermost one closes, so a
        // search that breaks off leaves them all as comparisons. In `vector<vector<int>>` the
        // depth goes 1, 2, and then ">>" takes off two at once, which marks three tokens.
        std::vector<size_t> inner{i};
        for (size_t j = i + 1; j < v.tokens.size() && depth > 0; ++j) {
            std::string_view t = v.text(j);
            // This test comes before the bracket test, so these tokens end the search even inside
            // parentheses.
            if (t == ";" || t == "{" || t == "}" || t == "&&" || t == "||" || t == "?") break;
            if (t == "(" || t == "[") ++brackets;
            if (t == ")" || t == "]") {
                // In `if (a < b)` the ')' belongs to a parenthesis opened before the '<', so the
                // count drops below zero and the '<' is left a comparison.
                if (--brackets < 0) break;
            }
            // Within parentheses or square brackets a '>' is an ordinary comparison and must not
            // close the template list, as in `array<int, (a > b)>`.
            if (brackets > 0) continue;
            if (t == "<" && (v.name(j - 1) || v.is(j - 1, "::"))) {
                ++depth;
                inner.push_back(j);
            } else if (t == ">" || t == ">>") {
                depth -= static_cast<int>(t.size());
                inner.push_back(j);
                if (depth <= 0) {
                    for (size_t k : inner) v.template_bracket[k] = true;
                }
            }
        }
    }
}

struct statement_span {
    size_t first = 0;        // token index
    size_t last = 0;         // its ';'
    // statements() needs this for return: such a return can go even when it is the last statement
    // before a '}', because the branch was only one way through.
    bool body_of_branch = false; // the whole body of an if, else or loop, without braces
};

// The statements of code blocks (function bodies and the blocks within),
// those that end in ';' at their own depth. code_tokens receives for each
// token whether the innermost brace around it opens such a block (brackets
// and parentheses in between do not count).
std::vector<statement_span> find_statements(const token_view& v, std::vector<bool>* code_tokens) {
    // Only code is ever tested for. The other two kinds both mean that no statement starts
    // directly inside: init for brace initialisers, other for what is left, such as class and
    // namespace braces.
    enum class block { code, other, init };
    struct open_bracket {
        char kind;           // '{', '(', '['
        block braces = block::other;
        bool header = false; // the parenthesis of an if, for, while or switch
    };
    std::vector<open_bracket> stack;
    std::vector<statement_span> spans;
    // Set by the ')' that closes the header of an if, for, while or switch, and read by the next
    // token alone. In `if (x) return;` it makes the return a branch body.
    bool body_next = false;
    // True only when the innermost bracket of any kind is a code brace. The semicolons in `for (a;
    // b; c)` therefore start no statements, as the parenthesis is on top of the stack.
    auto in_code = [&] { return !stack.empty() && stack.back().kind == '{' && stack.back().braces == block::code; };
    // Gives the innermost brace directly, beneath any parentheses stacked on it. That is why a
    // token inside a call's arguments still counts as lying in the code block.
    std::vector<size_t> open_braces; // where in stack each open '{' is
    code_tokens->assign(v.tokens.size(), false);
    for (size_t i = 0; i < v.tokens.size(); ++i) {
        std::string_view t = v.text(i);
        // This runs before the stack changes for the token, so a '{' carries the flag of the block
        // around it, while its '}' carries that of the block it closes.
        if (!open_braces.empty()) (*code_tokens)[i] = stack[open_braces.back()].braces == block::code;
        bool start = false, branch_body = false;
        if (in_code() && i > 0) {
            std::string_view p = v.text(i - 1);
            branch_body = body_next || p == "else" || p == "do";
            // A ':' starts nothing, so after a ';' the text `case 1: x = 2;` is one span headed by
            // case, which declaration_look then keeps from removal.
            start = branch_body || p == ";" || p == "{" || p == "}";
        }
        body_next = false;
        if (start && t != ";" && t != "{" && t != "}") {
            // Looks ahead without touching the stack. A ';' inside nested brackets does not end
            // the statement, and a closing bracket that was not opened within it means there is no
            // such ';'. A span that starts at an `if` with a braced body runs on to the next ';'
            // at its depth; its leading keyword keeps it from being removed.
            int depth = 0;
            for (size_t j = i; j < v.tokens.size(); ++j) {
                std::string_view u = v.text(j);
                if (u == "(" || u == "[" || u == "{") ++depth;
                if (u == ")" || u == "]" || u == "}") {
                    if (--depth < 0) break;
                }
                if (u == ";" && depth == 0) {
                    spans.push_back({i, j, branch_body});
                    break;
                }
            }
        }
        if (t == "{") {
            block kind = block::other;
            std::string_view p = i > 0 ? v.text(i - 1) : "";
            bool after_header = p == ")" || p == "const" || p == "noexcept" || p == "override" || p == "final" ||
                                p == "mutable" || p == "else" || p == "do" || p == "try";
            // The token before the brace decides, and this case comes first because it has to work
            // at any scope: a function body at namespace level has no code block around it. The
            // next case takes a bare nested block, and then whatever else opens inside code is an
            // initialiser, as in `v{1, 2}`.
            if (after_header) kind = block::code;
            else if (in_code() && (p == ";" || p == "{" || p == "}" || p == ":")) kind = block::code;
            else if (in_code() || p == "=" || p == "," || p == "(" || p == "return") kind = block::init;
            // Taken before the push below, so the size is the index the new '{' is about to get.
            open_braces.push_back(stack.size());
            stack.push_back({'{', kind, false});
        } else if (t == "(" || t == "[") {
            // "constexpr" is in the list for `if constexpr (`, where the token before the
            // parenthesis is not the if.
            bool header = t == "(" && i > 0 &&
                          (v.is(i - 1, "if") || v.is(i - 1, "for") || v.is(i - 1, "while") || v.is(i - 1, "switch") ||
                           v.is(i - 1, "constexpr"));
            stack.push_back({t[0], block::other, header});
        } else if (t == "}" || t == ")" || t == "]") {
            // A closing bracket with nothing open is ignored. The kinds of the two brackets are
            // not compared.
            if (!stack.empty()) {
                // This has to follow the reset of body_next higher up in the loop, so that the
                // flag lives until the next token.
                body_next = t == ")" && stack.back().header;
                stack.pop_back();
                // After the pop the size equals the index the removed bracket had, so the two
                // match exactly when that bracket was the innermost '{'.
                if (!open_braces.empty() && open_braces.back() == stack.size()) open_braces.pop_back();
            }
        }
    }
    return spans;
}

// A statement that declares something ("T x = ...", "std::vector<int> v;",
// "node* p = ..."): removing it would only break the build.
bool declaration_look(const token_view& v, const statement_span& s) {
    size_t i = s.first;
    if (statement_keywords.count(v.text(i))) return true;
    // A qualified name with template arguments...
    while (i <= s.last && (v.name(i) || v.is(i, "::"))) {
        ++i;
        if (i <= s.last && v.is(i, "<") && v.template_bracket[i]) {
            // Steps over the template arguments. For `vector<vector<int>> v;` the depth goes 1, 2,
            // 0, and i then moves past the ">>" to v, which shows that a variable is declared.
            int depth = 0;
            for (; i <= s.last; ++i) {
                if (v.is(i, "<") && v.template_bracket[i]) ++depth;
                if ((v.is(i, ">") || v.is(i, ">>")) && v.template_bracket[i]) depth -= static_cast<int>(v.text(i).size());
                if (depth <= 0) break;
            }
            ++i;
        }
        if (i <= s.last && v.name(i) && v.name(i - 1)) return true; // "T x"
        if (i <= s.last && v.name(i) && (v.is(i - 1, ">") || v.is(i - 1, ">>"))) return true;
        if (i <= s.last && v.name(i)) continue;
        break;
    }
    // ...then '*' or '&' and a name: "node* p = ...", "auto& x".
    if (i + 1 <= s.last && (v.is(i, "*") || v.is(i, "&") || v.is(i, "&&")) && v.name(i + 1) &&
        (v.is(i + 2, "=") || v.is(i + 2, ";") || v.is(i + 2, "{") || v.is(i + 2, "(") || v.is(i + 2, ",")))
        return true;
    // `x = 1;` and `f(x);` come here: the token after the first name is neither a name nor the
    // start of a declarator, so statements() may remove them.
    return false;
}

// What an operator proposes: a byte range of the source and the text to put there. make_mutants
// sorts these and turns each into a mutant. Operators that leave out in_code_block get false;
// narrow is the one that sets it.
struct edit {
    std::string op;
    size_t offset = 0;
    size_t length = 0;
    std::string replacement;
    bool in_code_block = false;
};

void relational(const token_view& v, std::vector<edit>& out) {
    static const std::vector<std::pair<std::string_view, std::string_view>> swaps = {
        {"<", "<="}, {"<=", "<"}, {">", ">="}, {">=", ">"}, {"==", "!="}, {"!=", "=="}};
    for (size_t i = 0; i < v.tokens.size(); ++i) {
        // The token after `operator` is part of a function's name, so changing it would rename the
        // function and not alter a comparison.
        if (v.template_bracket[i] || (i > 0 && v.is(i - 1, "operator"))) continue;
        for (auto [from, to] : swaps)
            if (v.text(i) == from) out.push_back({"relational", v.tokens[i].offset, v.tokens[i].length, std::string(to)});
    }
}

// A '+' or '-' is binary when the token before ends an operand.
bool ends_operand(const token_view& v, size_t i) {
    if (v.name(i)) return !operand_less_names.count(v.text(i));
    auto kind = v.tokens[i].kind;
    return kind == token_kind::number || kind == token_kind::string_literal || kind == token_kind::char_literal ||
           v.is(i, ")") || v.is(i, "]");
}

void arithmetic(const token_view& v, std::vector<edit>& out) {
    // Starts at 1 because whether a sign is binary depends on the token before it.
    for (size_t i = 1; i < v.tokens.size(); ++i) {
        std::string_view t = v.text(i);
        if (v.is(i - 1, "operator")) continue;
        std::string to;
        // In `a - -b` the first '-' follows a name and is swapped, while the second follows
        // another '-' and is left. The compound and step operators below need no such test, since
        // they have no unary reading.
        if ((t == "+" || t == "-") && ends_operand(v, i - 1)) to = t == "+" ? "-" : "+";
        else if (t == "+=" || t == "-=") to = t == "+=" ? "-=" : "+=";
        else if (t == "++" || t == "--") to = t == "++" ? "--" : "++";
        if (!to.empty()) out.push_back({"arithmetic", v.tokens[i].offset, v.tokens[i].length, to});
    }
}

void constant(const token_view& v, std::vector<edit>& out) {
    for (size_t i = 0; i < v.tokens.size(); ++i) {
        if (v.tokens[i].kind != token_kind::number) continue;
        std::string_view t = v.text(i);
        // For a literal of digits alone find_first_not_of returns npos, and min turns that into
        // the full length, which leaves an empty suffix.
        const size_t digits = std::min(t.find_first_not_of("0123456789"), t.size());
        std::string_view suffix = t.substr(digits);
        // At most three digits keeps stoi far from overflow. A leading zero followed by more
        // digits is octal and is skipped, while a plain 0 passes.
        if (digits == 0 || digits > 3 || (digits > 1 && t[0] == '0')) continue;
        // This drops the other forms of number: `0x1F` leaves the suffix "x1F", `1.5` leaves ".5"
        // and `1e9` leaves "e9". A suffix such as "ull" is kept and put back on the new value, so
        // `100ull` becomes `101ull` and `99ull`.
        if (suffix.find_first_not_of("uUlL") != std::string_view::npos) continue;
        int value = std::stoi(std::string(t.substr(0, digits)));
        if (value > 100) continue;
        out.push_back({"constant", v.tokens[i].offset, v.tokens[i].length, std::to_string(value + 1) + std::string(suffix)});
        // Zero moves up only, as one less would need a sign.
        if (value > 0)
            out.push_back({"constant", v.tokens[i].offset, v.tokens[i].length, std::to_string(value - 1) + std::string(suffix)});
    }
}

void logical(const token_view& v, std::vector<edit>& out) {
    for (size_t i = 0; i < v.tokens.size(); ++i) {
        if (v.is(i, "&&")) out.push_back({"logical", v.tokens[i].offset, v.tokens[i].length, "||"});
        if (v.is(i, "||")) out.push_back({"logical", v.tokens[i].offset, v.tokens[i].length, "&&"});
    }
}

void narrow(const token_view& v, std::vector<edit>& out) {
    for (size_t i = 0; i < v.tokens.size(); ++i) {
        // Replaces everything from token i to the end of token last, including the spaces or
        // comments between them. The scope flag is that of token i.
        auto span_to = [&](size_t last, std::string to) {
            size_t offset = v.tokens[i].offset;
            out.push_back({"narrow", offset, v.tokens[last].offset + v.tokens[last].length - offset, std::move(to),
                           v.in_code_block[i]});
        };
        // The check on the token before keeps the second `long` of a pair from starting a pair of
        // its own. A following `int` is swallowed too, since `long long int` would otherwise
        // become `int int`.
        if (v.is(i, "long") && v.is(i + 1, "long") && !(i > 0 && v.is(i - 1, "long"))) {
            // "unsigned long long" keeps its "unsigned": it becomes "unsigned int".
            span_to(v.is(i + 2, "int") ? i + 2 : i + 1, "int");
        } else if (v.is(i, "int64_t") || v.is(i, "uint64_t")) {
            span_to(i, v.is(i, "int64_t") ? "int32_t" : "uint32_t");
        }
    }
}

// Every removal leaves a ';' behind, so that `if (x) f();` becomes `if (x) ;` and the branch does
// not take the next statement as its body.
void statements(const token_view& v, const std::vector<statement_span>& spans, std::vector<edit>& out) {
    for (const auto& s : spans) {
        size_t offset = v.tokens[s.first].offset;
        // The 1 is the length of the closing ';', the token at s.last.
        size_t length = v.tokens[s.last].offset + 1 - offset;
        if (v.is(s.first, "return")) {
            // In `if (a) return 1; return 2; }` the first return is the body of a branch and is
            // removed. The second stands right before the '}' and stays, as without it control
            // would run off the end of the block.
            bool more_after = s.last + 1 < v.tokens.size() && !v.is(s.last + 1, "}");
            if (s.body_of_branch || more_after) out.push_back({"return", offset, length, ";"});
        } else if (v.is(s.first, "break") || v.is(s.first, "continue")) {
            out.push_back({"statement", offset, length, ";"});
        } else if (!declaration_look(v, s)) {
            out.push_back({"statement", offset, length, ";"});
        }
    }
}

// for (init; i < bound; step): the bound, up and down by one.
void loop_bounds(const token_view& v, std::vector<edit>& out) {
    for (size_t i = 0; i + 1 < v.tokens.size(); ++i) {
        if (!v.is(i, "for") || !v.is(i + 1, "(")) continue;
        int depth = 0;
        std::vector<size_t> semicolons;
        // Zero can stand for "not found", because the closing parenthesis always comes after the
        // `for` and its '('.
        size_t close = 0;
        for (size_t j = i + 1; j < v.tokens.size(); ++j) {
            std::string_view t = v.text(j);
            if (t == "(" || t == "[" || t == "{") ++depth;
            if (t == ")" || t == "]" || t == "}") {
                if (--depth == 0) {
                    close = j;
                    break;
                }
            }
            // Depth 1 is the header itself, so semicolons within a nested lambda or initialiser do
            // not count. A range-based for never has two and is passed over below.
            if (t == ";" && depth == 1) semicolons.push_back(j);
        }
        if (close == 0 || semicolons.size() != 2) continue;
        size_t compare = 0;
        int comparisons = 0;
        depth = 0;
        for (size_t j = semicolons[0] + 1; j < semicolons[1]; ++j) {
            std::string_view t = v.text(j);
            if (t == "(" || t == "[") ++depth;
            if (t == ")" || t == "]") --depth;
            if (depth != 0 || v.template_bracket[j]) continue;
            // Setting 2 rules the condition out for good, as the count only grows from there. `i <
            // n && ok` is skipped because its bound would not reach to the ';'.
            if (t == "&&" || t == "||" || t == "?") comparisons = 2;
            if (t == "<" || t == "<=" || t == ">" || t == ">=" || t == "!=") {
                compare = j;
                ++comparisons;
            }
        }
        if (comparisons != 1 || compare + 1 >= semicolons[1]) continue;
        // The bound is everything from the token after the comparison to the second ';'. It is put
        // in parentheses so that the added 1 applies to the whole of it: `i < n << 1` becomes `i <
        // (n << 1) + 1`.
        size_t offset = v.tokens[compare + 1].offset;
        size_t length = v.tokens[semicolons[1]].offset - offset;
        std::string bound(v.source.substr(offset, length));
        while (!bound.empty() && (bound.back() == ' ' || bound.back() == '\t' || bound.back() == '\n')) bound.pop_back();
        length = bound.size();
        out.push_back({"loop_bound", offset, length, "(" + bound + ") + 1"});
        out.push_back({"loop_bound", offset, length, "(" + bound + ") - 1"});
    }
}

// The lines an edit touches, before and after it, on one line each.
std::string one_line(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A run of white space is held back as one pending space and written only before the
            // next visible character. Leading space is dropped because out is still empty, and
            // trailing space is never written.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    // 157 bytes and three dots make exactly 160.
    if (out.size() > 160) out = out.substr(0, 157) + "...";
    return out;
}

} // namespace

std::vector<mutant> make_mutants(std::string_view source) {
    token_view v;
    v.source = source;
    // Dropping spaces and comments makes tokens i - 1 and i + 1 the real neighbours, which the
    // operators rely on. Offsets still refer to the full source.
    for (const auto& t : tokenize_source(source)) {
        if (t.kind != token_kind::space && t.kind != token_kind::comment && t.kind != token_kind::preprocessor)
            v.tokens.push_back(t);
    }
    // The brackets and the code flags have to be in place before any operator runs: relational
    // reads the first and narrow the second.
    mark_template_brackets(v);
    const std::vector<statement_span> spans = find_statements(v, &v.in_code_block);
    std::vector<edit> edits;
    relational(v, edits);
    arithmetic(v, edits);
    constant(v, edits);
    logical(v, edits);
    narrow(v, edits);
    statements(v, spans, edits);
    loop_bounds(v, edits);
    auto rank = [](const std::string& op) {
        return std::find(mutation_operators.begin(), mutation_operators.end(), op) - mutation_operators.begin();
    };
    // The sort must be stable, because edits with the same offset and operator are ordered only by
    // when they were added, up before down. The 10 in `i < 10` of a for loop gives 11, 9, (10) + 1
    // and (10) - 1, in that order.
    std::stable_sort(edits.begin(), edits.end(), [&](const edit& a, const edit& b) {
        if (a.offset != b.offset) return a.offset < b.offset;
        return rank(a.op) < rank(b.op);
    });
    std::vector<mutant> out;
    for (const auto& e : edits) {
        mutant m;
        // Numbered here, before any sampling, so a mutant keeps its name whatever sample it is
        // drawn into.
        m.index = out.size();
        m.op = e.op;
        m.offset = e.offset;
        m.length = e.length;
        m.replacement = e.replacement;
        m.in_code_block = e.in_code_block;
        m.line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(e.offset), '\n'));
        // Finds the newline before the edit, searching back from the byte in front of it. At
        // offset 0 there is no such byte, so the next line sets the start to 0.
        size_t begin = source.rfind('\n', e.offset == 0 ? 0 : e.offset - 1);
        begin = begin == std::string_view::npos || e.offset == 0 ? 0 : begin + 1;
        // The search starts behind the edit, so a statement spread over several lines is taken
        // with all of them, and one_line joins them.
        size_t end = source.find('\n', e.offset + e.length);
        if (end == std::string_view::npos) end = source.size();
        m.old_text = one_line(source.substr(begin, end - begin));
        m.new_text = one_line(std::string(source.substr(begin, e.offset - begin)) + e.replacement +
                              std::string(source.substr(e.offset + e.length, end - e.offset - e.length)));
        out.push_back(std::move(m));
    }
    return out;
}

// The source has to be the one the mutant was made from, as offset and length are plain byte
// positions in it. An offset beyond its end makes substr throw.
std::string apply_mutant(std::string_view source, const mutant& m) {
    std::string out(source.substr(0, m.offset));
    out += m.replacement;
    out += source.substr(m.offset + m.length);
    return out;
}

std::vector<mutant> sample_mutants(const std::vector<mutant>& all, size_t max) {
    if (max == 0 || max >= all.size()) return all;
    // splitmix64 from a fixed seed: the sample depends on the list alone.
    uint64_t state = 0x6d7574616e747321ull;
    auto next = [&] {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    };
    std::vector<size_t> order(all.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // A shuffle cut short: step i swaps into place i one of the entries not yet drawn. With 5
    // mutants and max 2 it picks from 5 and then from 4, so nothing is drawn twice. The divisor
    // cannot reach zero, since max is below the size here.
    for (size_t i = 0; i < max; ++i) std::swap(order[i], order[i + next() % (order.size() - i)]);
    order.resize(max);
    // The draw leaves the indices shuffled. Sorting them restores the order of the full list.
    std::sort(order.begin(), order.end());
    std::vector<mutant> out;
    for (size_t i : order) out.push_back(all[i]);
    return out;
}

std::string mutant_name(const mutant& m) {
    char name[32];
    // Four digits is the least width: index 42 gives "m0042" and 12345 gives "m12345".
    std::snprintf(name, sizeof name, "m%04zu", m.index);
    return name;
}

} // namespace problemset
