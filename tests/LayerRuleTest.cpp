// The layer rule of docs/architecture.md, checked on every source file: a header-only include
// that reaches upwards builds and links, so the libraries alone do not enforce it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = DRUSE_SOURCE_DIR;

// Which layers each layer may include (itself among them), as the architecture page draws it:
// the chain "engine <- services <- ..." and the backends line "a, b: implement engine ...".
struct LayerRule {
    std::map<std::string, std::set<std::string>> allowed;
    std::set<std::string> backends;
};

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

LayerRule ReadLayerRule(std::istream& page) {
    LayerRule rule;
    std::vector<std::string> chain;
    std::string line;
    bool inBlock = false;
    while (std::getline(page, line)) {
        if (line.starts_with("```")) {
            if (inBlock) break; // only the first block draws the layers
            inBlock = true;
            continue;
        }
        if (!inBlock) continue;
        if (line.find("<-") != std::string::npos) {
            std::string rest = line;
            for (size_t at; (at = rest.find("<-")) != std::string::npos; rest = rest.substr(at + 2))
                chain.push_back(Trim(rest.substr(0, at)));
            chain.push_back(Trim(rest));
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            std::stringstream names(line.substr(0, colon));
            for (std::string name; std::getline(names, name, ',');)
                rule.backends.insert(Trim(name));
        }
    }
    for (size_t i = 0; i < chain.size(); ++i)
        rule.allowed[chain[i]].insert(chain.begin(), chain.begin() + static_cast<long>(i) + 1);
    for (const std::string& backend : rule.backends) {
        rule.allowed[backend] = {backend, chain.empty() ? std::string() : chain.front()};
        if (!chain.empty()) rule.allowed[chain.back()].insert(backend); // linked by the program
    }
    return rule;
}

// The layer a path inside src/ belongs to: its first folder, or its first two for a backend.
std::string LayerOf(const std::string& path, const LayerRule& rule) {
    const auto first = path.find('/');
    if (first == std::string::npos) return path;
    const auto second = path.find('/', first + 1);
    if (second != std::string::npos && rule.backends.contains(path.substr(0, second)))
        return path.substr(0, second);
    return path.substr(0, first);
}

// Every include in src/ that the rule forbids, as "file:line: what it includes".
std::vector<std::string> Violations(const LayerRule& rule) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string file = entry.path().lexically_relative(kSourceDir).generic_string();
        const std::string layer = LayerOf(file, rule);
        const auto allowed = rule.allowed.find(layer);
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[2];
            const bool quoted = match[1] == "\"";
            bool ok;
            if (quoted) {
                ok = target.find('/') == std::string::npos || // beside the including file
                     (allowed != rule.allowed.end() &&
                      allowed->second.contains(LayerOf(target, rule)));
            } else {
                // The platform's own headers belong to the SDL backends and the program alone.
                ok = !target.starts_with("SDL") || layer == "backends/sdl" ||
                     layer == "backends/platform" || layer == "app";
            }
            if (!ok) found.push_back(file + ":" + std::to_string(number) + ": " + target);
        }
    }
    return found;
}

TEST(LayerRuleTest, TheArchitecturePageDrawsEveryLayerOfTheSourceTree) {
    std::ifstream page(kSourceDir.parent_path() / "docs" / "architecture.md");
    ASSERT_TRUE(page) << "docs/architecture.md is missing";
    const LayerRule rule = ReadLayerRule(page);
    for (const auto& entry : fs::directory_iterator(kSourceDir)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        if (folder == "backends") {
            for (const auto& backend : fs::directory_iterator(entry.path()))
                EXPECT_TRUE(
                    rule.backends.contains("backends/" + backend.path().filename().string()))
                    << backend.path();
        } else {
            EXPECT_TRUE(rule.allowed.contains(folder)) << folder << " is not on the page";
        }
    }
}

TEST(LayerRuleTest, NoSourceIncludesAboveItsLayer) {
    std::ifstream page(kSourceDir.parent_path() / "docs" / "architecture.md");
    ASSERT_TRUE(page);
    const std::vector<std::string> violations = Violations(ReadLayerRule(page));
    std::string listed;
    for (const std::string& v : violations)
        listed += "\n  " + v;
    EXPECT_TRUE(violations.empty()) << "includes against the layers:" << listed;
}

TEST(LayerRuleTest, TheRuleReadsTheChainAndTheBackends) {
    std::istringstream page("text\n```\nengine <- services <- game\n"
                            "backends/a, backends/b: implement engine interfaces\n```\n"
                            "```\nother <- block\n```\n");
    const LayerRule rule = ReadLayerRule(page);
    EXPECT_EQ(rule.allowed.at("engine"), (std::set<std::string>{"engine"}));
    EXPECT_EQ(rule.allowed.at("services"), (std::set<std::string>{"engine", "services"}));
    EXPECT_EQ(rule.allowed.at("game"),
              (std::set<std::string>{"engine", "services", "game", "backends/a", "backends/b"}));
    EXPECT_EQ(rule.allowed.at("backends/a"), (std::set<std::string>{"backends/a", "engine"}));
    EXPECT_FALSE(rule.allowed.contains("other"));
    EXPECT_EQ(LayerOf("backends/a/X.h", rule), "backends/a");
    EXPECT_EQ(LayerOf("game/lists/X.h", rule), "game");
}

} // namespace
