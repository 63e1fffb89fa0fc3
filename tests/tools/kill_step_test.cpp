// Runs a program of known file changes under the kill library, and checks what it counts and where it kills.
// Started as `kill_step_test LIBRARY`; it starts itself again as `kill_step_test --steps FOLDER OUTSIDE`.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_library;

struct Expected_Step {
    const char* call;
    bool changes_the_folder;
};

// What `Do_Steps` does in the folder, in order. Its calls outside the folder, and those that only read,
// are not here.
const std::vector<Expected_Step> expected_steps{
    {.call = "mkdir", .changes_the_folder = true},      {.call = "open", .changes_the_folder = true},
    {.call = "write", .changes_the_folder = true},      {.call = "pwrite", .changes_the_folder = true},
    {.call = "writev", .changes_the_folder = true},     {.call = "fsync", .changes_the_folder = false},
    {.call = "lock", .changes_the_folder = false},      {.call = "ftruncate", .changes_the_folder = true},
    {.call = "fdatasync", .changes_the_folder = false}, {.call = "rename", .changes_the_folder = true},
    {.call = "fopen", .changes_the_folder = true},      {.call = "fwrite", .changes_the_folder = false},
    {.call = "fclose", .changes_the_folder = true},     {.call = "link", .changes_the_folder = true},
    {.call = "unlink", .changes_the_folder = true},     {.call = "unlink", .changes_the_folder = true},
    {.call = "mkdir", .changes_the_folder = true},      {.call = "rmdir", .changes_the_folder = true},
    {.call = "rename", .changes_the_folder = true},
};

void Change_Outside(const std::string& outside)
{
    mkdir((outside + "/x").c_str(), 0755);
    const int fd = open((outside + "/x/f").c_str(), O_CREAT | O_WRONLY, 0644);
    (void)!write(fd, "o", 1);
    fsync(fd);
    close(fd);
    rename((outside + "/x/f").c_str(), (outside + "/x/g").c_str());
    unlink((outside + "/x/g").c_str());
    FILE* file = fopen((outside + "/x/h").c_str(), "w");
    fwrite("h", 1, 1, file);
    fclose(file);
    (void)!write(STDOUT_FILENO, "", 0);
}

int Do_Steps(const std::string& folder, const std::string& outside)
{
    const std::string d = folder + "/d";
    mkdir(d.c_str(), 0755);
    const int fd = open((d + "/a").c_str(), O_CREAT | O_RDWR, 0644);
    Change_Outside(outside);
    close(open((d + "/a").c_str(), O_RDONLY));
    (void)fcntl(fd, F_GETFL);
    (void)!write(fd, "1", 1);
    (void)!pwrite(fd, "2", 1, 1);
    char three[] = "3", four[] = "4";
    const iovec parts[]{{.iov_base = three, .iov_len = 1}, {.iov_base = four, .iov_len = 1}};
    (void)!writev(fd, parts, 2);
    fsync(fd);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    fcntl(fd, F_SETLK, &lock);
    (void)!ftruncate(fd, 2);
    fdatasync(fd);
    const int directory = open(d.c_str(), O_RDONLY | O_DIRECTORY);
    (void)!chdir(d.c_str());
    renameat(directory, "a", AT_FDCWD, "b");
    FILE* file = fopen("c", "w");
    fwrite("xyz", 1, 3, file);
    fclose(file);
    link("b", "e");
    unlink((d + "/b").c_str());
    unlinkat(directory, "c", 0);
    mkdir("sub", 0755);
    rmdir((d + "/sub").c_str());
    rename("e", (outside + "/moved").c_str());
    Change_Outside(outside);
    return 0;
}

/// Every file and folder under `folder`, with what each file holds.
std::string Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream content;
        if (entry.is_regular_file())
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        entries[fs::relative(entry.path(), folder).string()] = entry.is_directory() ? "/" : content.str();
    }
    std::string text;
    for (const auto& [name, content] : entries)
        text += name + "=" + content + ";";
    return text;
}

struct Outcome {
    int status;
    std::string record;
    std::string trace;
    std::string folder;
};

std::string Read(const fs::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

class Kill_Step : public testing::Test {
protected:
    /// Runs the steps in a new folder under the library, with `kill` added to the environment.
    Outcome Run_Steps(const std::vector<std::string>& kill)
    {
        const fs::path folder = root / ("run" + std::to_string(++runs));
        const fs::path outside = root / ("outside" + std::to_string(runs));
        fs::create_directories(folder);
        fs::create_directories(outside);
        const fs::path count = root / "count";
        const fs::path trace = root / "trace";
        std::vector<std::string> environment{"LD_PRELOAD=" + g_library, "TAVIK_HOME=" + folder.string(),
                                             "TAVIK_KILL_COUNT=" + count.string(),
                                             "TAVIK_KILL_TRACE=" + trace.string(),
                                             // Under AddressSanitizer the library comes before its runtime.
                                             "ASAN_OPTIONS=verify_asan_link_order=0"};
        environment.insert(environment.end(), kill.begin(), kill.end());
        const std::string self = fs::read_symlink("/proc/self/exe");
        const std::vector<std::string> arguments{self, "--steps", folder.string(), outside.string()};
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, Pointers(arguments).data(),
                              Pointers(environment).data()),
                  0);
        int status = 0;
        waitpid(child, &status, 0);
        const Outcome outcome{
            .status = status, .record = Read(count), .trace = Read(trace), .folder = Snapshot(folder)};
        fs::remove(count);
        fs::remove(trace);
        return outcome;
    }

    Outcome Kill(size_t step, bool after)
    {
        return Run_Steps({"TAVIK_KILL_AT=" + std::to_string(step),
                          std::string("TAVIK_KILL_AFTER=") + (after ? "1" : "0")});
    }

    static std::vector<char*> Pointers(const std::vector<std::string>& texts)
    {
        std::vector<char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(const_cast<char*>(text.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    fs::path root = fs::temp_directory_path() / ("kill_step_test-" + std::to_string(getpid()));
    int runs = 0;

    void SetUp() override { ASSERT_FALSE(g_library.empty()) << "usage: kill_step_test LIBRARY"; }
    void TearDown() override { fs::remove_all(root); }
};

bool Killed(int status)
{
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(Kill_Step, Counts_Only_The_Calls_That_Change_The_Folder)
{
    std::map<std::string, int> by_call;
    for (const Expected_Step& step : expected_steps)
        ++by_call[step.call];
    std::string expected = std::to_string(expected_steps.size()) + "\n";
    // The library lists the kinds in an order of its own.
    for (const char* call :
         {"write", "writev", "pwrite", "fwrite", "fclose", "ftruncate", "fsync", "fdatasync", "lock", "open",
          "fopen", "rename", "link", "unlink", "rmdir", "mkdir"})
        expected += std::string(call) + " " + std::to_string(by_call.at(call)) + "\n";

    const Outcome whole = Run_Steps({});
    EXPECT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0);
    EXPECT_EQ(whole.record, expected);
    EXPECT_EQ(whole.folder, "d=/;");
    std::istringstream trace(whole.trace);
    for (size_t step = 1; step <= expected_steps.size(); ++step) {
        std::string line;
        std::getline(trace, line);
        EXPECT_THAT(line,
                    testing::StartsWith(std::to_string(step) + " " + expected_steps[step - 1].call + " /"));
    }
    EXPECT_EQ(trace.rdbuf()->in_avail(), 0) << whole.trace;

    const Outcome past_the_end = Kill(expected_steps.size() + 1, false);
    EXPECT_TRUE(WIFEXITED(past_the_end.status) && WEXITSTATUS(past_the_end.status) == 0);
    EXPECT_EQ(past_the_end.record, expected);
}

TEST_F(Kill_Step, Kills_Just_Before_Or_Just_After_Each_Call)
{
    std::string after_the_last; // of the empty folder
    for (size_t step = 1; step <= expected_steps.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const char* call = expected_steps[step - 1].call;
        const Outcome before = Kill(step, false);
        const Outcome after = Kill(step, true);
        EXPECT_TRUE(Killed(before.status));
        EXPECT_TRUE(Killed(after.status));
        EXPECT_THAT(before.record, testing::StartsWith(std::to_string(step) + " before " + call + " /"));
        EXPECT_THAT(after.record, testing::StartsWith(std::to_string(step) + " after " + call + " /"));
        EXPECT_THAT(before.record, testing::HasSubstr(root.string()));
        EXPECT_EQ(before.folder, after_the_last);
        EXPECT_EQ(before.folder != after.folder, expected_steps[step - 1].changes_the_folder) << after.folder;
        after_the_last = after.folder;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--steps")
        return Do_Steps(argv[2], argv[3]);
    testing::InitGoogleMock(&argc, argv);
    g_library = argc > 1 ? argv[1] : "";
    return RUN_ALL_TESTS();
}
