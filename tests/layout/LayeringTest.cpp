// The layering of the source folders: the window folders stand side by side and none includes a
// header of another, no two headers share a name (an include then means one file), the folders'
// includes form no cycle, and the shared library folder holds no widgets.
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace brixo::test {
namespace {

namespace fs = std::filesystem;

// Exact folder names relative to the source root. A file in a deeper folder such as "players/x"
// does not match here, so NoWindowFolderIncludesAnother skips it.
const std::set<std::string> kWindowFolders{"players", "roundsel", "rounds", "settings", "options"};

// Which folder of `src` holds each header, and which headers each source file includes.
struct SourceTree {
    // Keyed by bare file name only. A name that occurs in two folders gets two entries, and
    // EveryHeaderNameIsOneFile reports exactly that case.
    std::map<std::string, std::vector<std::string>> headerFolders; // header name -> folders
    // Every .h and .cpp file gets an entry, even one with no includes. The values are bare file
    // names with any directory part of the include removed.
    std::map<std::string, std::vector<std::string>> includes;      // "folder/file" -> headers
};

// Walks every regular .h and .cpp file under root. The folder is the parent path relative to root,
// so root/players/PlayerRoster.h gives "players", and a file directly under root gives ".".
SourceTree ReadSourceTree(const fs::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s+["<]([^">]+)[">])");
    SourceTree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        const std::string folder = path.parent_path().lexically_relative(root).string();
        if (path.extension() == ".h")
            tree.headerFolders[path.filename().string()].push_back(folder);
        // The key is "folder/file", e.g. "players/PlayerRoster.h". FolderEdges and the tests
        // recover the folder by cutting at the last '/'.
        std::vector<std::string>& included = tree.includes[folder + "/" + path.filename().string()];
        std::ifstream file(path);
        std::string line;
        std::smatch match;
        while (std::getline(file, line)) {
            // Only the file name of the included path is kept, so "library/Dib.h" and "Dib.h" both
            // record "Dib.h". Finding the including target later therefore depends on header names
            // being unique.
            if (std::regex_search(line, match, includeLine))
                included.push_back(fs::path(match[1].str()).filename().string());
        }
    }
    return tree;
}

// The folders that each folder's files include headers of, its own left out.
std::map<std::string, std::set<std::string>> FolderEdges(const SourceTree& tree) {
    // The result is a directed graph from each folder to the folders whose headers it includes. A
    // folder with no outside includes gets no key at all.
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& [file, headers] : tree.includes) {
        // Everything before the last '/': "app/FrontendApp.cpp" gives "app", and "a/b/c.cpp" gives
        // "a/b".
        const std::string folder = file.substr(0, file.rfind('/'));
        for (const std::string& header : headers) {
            const auto found = tree.headerFolders.find(header);
            if (found == tree.headerFolders.end())
                continue; // a system or library header
            for (const std::string& target : found->second) {
                // Own-folder includes are dropped, so a folder that uses its own headers is not
                // reported as a one-folder cycle.
                if (target != folder)
                    edges[folder].insert(target);
            }
        }
    }
    return edges;
}

class LayeringTest : public testing::Test {
protected:
    // Each TEST_F builds a fresh fixture, so the source tree is read again for every test below.
    SourceTree tree_ = ReadSourceTree(SOURCE_DIR);
};

// Without these checks, a SOURCE_DIR that held no sources would let every layering test pass over
// an empty tree.
TEST_F(LayeringTest, TheTreeIsRead) {
    ASSERT_TRUE(tree_.headerFolders.contains("PlayerRoster.h"));
    ASSERT_TRUE(tree_.includes.contains("app/FrontendApp.cpp"));
}

TEST_F(LayeringTest, EveryHeaderNameIsOneFile) {
    for (const auto& [header, folders] : tree_.headerFolders)
        EXPECT_EQ(folders.size(), 1u) << header << " is in " << folders.size() << " folders";
}

TEST_F(LayeringTest, NoWindowFolderIncludesAnother) {
    for (const auto& [file, headers] : tree_.includes) {
        const std::string folder = file.substr(0, file.rfind('/'));
        if (!kWindowFolders.contains(folder))
            continue;
        for (const std::string& header : headers) {
            const auto found = tree_.headerFolders.find(header);
            if (found == tree_.headerFolders.end())
                continue;
            for (const std::string& target : found->second) {
                // Including a header of the file's own folder is allowed. If a header name is in
                // several folders, each of those folders is checked.
                EXPECT_FALSE(target != folder && kWindowFolders.contains(target))
                    << file << " includes " << target << "/" << header;
            }
        }
    }
}

TEST_F(LayeringTest, TheLibraryFolderUsesNoWidgets) {
    int filesSeen = 0;
    for (const auto& [file, headers] : tree_.includes) {
        // The prefix also takes in files in subfolders of library.
        if (!file.starts_with("library/"))
            continue;
        ++filesSeen;
        // A header counts as a widget header when a file of that bare name exists in
        // QT_WIDGETS_DIR. This check is by file name, not by the include path.
        for (const std::string& header : headers)
            EXPECT_FALSE(fs::exists(fs::path(QT_WIDGETS_DIR) / header))
                << file << " includes " << header;
    }
    // Keeps the test from passing when no library file was found.
    EXPECT_GT(filesSeen, 0);
}

TEST_F(LayeringTest, TheFoldersIncludesFormNoCycle) {
    const std::map<std::string, std::set<std::string>> edges = FolderEdges(tree_);
    // Missing keys read as 0 through operator[], which means not yet visited. Reaching a folder
    // that is still 1 means the path has come back to itself.
    std::map<std::string, int> state; // 1 while on the path, 2 when done
    std::vector<std::string> path;
    // A std::function is needed so that the lambda can call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        if (const auto out = edges.find(folder); out != edges.end()) {
            for (const std::string& next : out->second) {
                // The message prints the whole current path, not just the loop. With path a, b, c
                // and next b it reads "a -> b -> c -> b". The search goes on after a failure, so
                // every back edge is reported.
                if (state[next] == 1) {
                    std::string cycle;
                    for (const std::string& step : path)
                        cycle += step + " -> ";
                    ADD_FAILURE() << "include cycle: " << cycle << next;
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        // The folder leaves the path before it is marked done, so later searches that reach it
        // skip it without reporting a cycle.
        path.pop_back();
        state[folder] = 2;
    };
    // Starting only from keys of edges is enough: a folder that is only ever a target has no
    // outgoing edges and so cannot start a cycle.
    for (const auto& [folder, targets] : edges) {
        if (state[folder] == 0)
            visit(folder);
    }
}

} // namespace
} // namespace brixo::test
