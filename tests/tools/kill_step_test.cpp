// Runs a program of known file changes under the kill library, and checks what it counts and where it kills.
// The program makes every call that the library counts, in the program folder and outside it.
// Started as `kill_step_test LIBRARY`; it starts itself again as `kill_step_test --steps FOLDER OUTSIDE`.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_library;

/// What the steps work on: files in `base`, and `other`, a folder elsewhere.
struct Place {
    std::string base;
    std::string other;
    std::string source; ///< a file outside that holds "S"
    int fd = -1;        ///< base/a, open for reading and writing
    int folder = -1;    ///< base, open as a folder
    FILE* stream = nullptr;

    std::string operator/(const std::string& name) const { return base + "/" + name; }
    const char* In(const std::string& name)
    {
        names.push_back(*this / name);
        return names.back().c_str();
    }
    std::deque<std::string> names;
};

struct Call_Step {
    /// The function called, and the kind of call that the library records; none for a call that only reads
    /// or that changes nothing there.
    const char* function;
    const char* kind;
    bool changes_the_folder;
    std::function<void(Place&)> run;
};

void Lock(Place& place, int (*lock)(int, int, ...))
{
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    lock(place.fd, F_SETLK, &region);
}

void Send(Place& place, ssize_t (*send)(int, int, off_t*, size_t))
{
    const int in = open(place.source.c_str(), O_RDONLY);
    off_t start = 0;
    (void)!send(place.fd, in, &start, 1);
    close(in);
}

iovec Part(const char* text)
{
    return {.iov_base = const_cast<char*>(text), .iov_len = std::strlen(text)};
}

// What `Do_Steps` does in a folder, in order: every function that the library counts, and some that it
// must not count.
const std::vector<Call_Step> call_steps{
    {"mkdir", "mkdir", true, [](Place& p) { mkdir(p.base.c_str(), 0755); }},
    {"open", "open", true, [](Place& p) { p.fd = open(p.In("a"), O_CREAT | O_RDWR, 0644); }},
    {"open", nullptr, false, [](Place& p) { close(open(p.In("a"), O_RDONLY)); }},
    {"open", nullptr, false, [](Place& p) { p.folder = open(p.base.c_str(), O_RDONLY | O_DIRECTORY); }},
    {"fcntl", nullptr, false, [](Place& p) { (void)fcntl(p.fd, F_GETFL); }},
    {"write", nullptr, false, [](Place&) { (void)!write(STDOUT_FILENO, "", 0); }},
    {"write", "write", true, [](Place& p) { (void)!write(p.fd, "1", 1); }},
    {"pwrite", "pwrite", true, [](Place& p) { (void)!pwrite(p.fd, "2", 1, 1); }},
    {"pwrite64", "pwrite", true, [](Place& p) { (void)!pwrite64(p.fd, "3", 1, 2); }},
    {"writev", "writev", true,
     [](Place& p) {
         const iovec parts[]{Part("4"), Part("5")};
         (void)!writev(p.fd, parts, 2);
     }},
    {"pwritev", "pwritev", true,
     [](Place& p) {
         const iovec parts[]{Part("6"), Part("7")};
         (void)!pwritev(p.fd, parts, 2, 5);
     }},
    {"pwritev64", "pwritev", true,
     [](Place& p) {
         const iovec parts[]{Part("8"), Part("9")};
         (void)!pwritev64(p.fd, parts, 2, 7);
     }},
    {"fsync", "fsync", false, [](Place& p) { fsync(p.fd); }},
    {"fdatasync", "fdatasync", false, [](Place& p) { fdatasync(p.fd); }},
    {"fcntl", "lock", false, [](Place& p) { Lock(p, fcntl); }},
    {"fcntl64", "lock", false, [](Place& p) { Lock(p, fcntl64); }},
    {"ftruncate", "ftruncate", true, [](Place& p) { (void)!ftruncate(p.fd, 8); }},
    {"ftruncate64", "ftruncate", true, [](Place& p) { (void)!ftruncate64(p.fd, 7); }},
    {"truncate", "truncate", true, [](Place& p) { (void)!truncate(p.In("a"), 6); }},
    {"fallocate", "fallocate", true, [](Place& p) { (void)!fallocate(p.fd, 0, 0, 7); }},
    {"posix_fallocate", "fallocate", true, [](Place& p) { (void)!posix_fallocate(p.fd, 0, 8); }},
    {"posix_fallocate64", "fallocate", true, [](Place& p) { (void)!posix_fallocate64(p.fd, 0, 9); }},
    {"lseek", nullptr, false, [](Place& p) { lseek(p.fd, 0, SEEK_END); }},
    {"sendfile", "sendfile", true, [](Place& p) { Send(p, sendfile); }},
    {"sendfile64", "sendfile", true, [](Place& p) { Send(p, sendfile64); }},
    {"copy_file_range", "copy_file_range", true,
     [](Place& p) {
         const int in = open(p.source.c_str(), O_RDONLY);
         (void)!copy_file_range(in, nullptr, p.fd, nullptr, 1, 0);
         close(in);
     }},
    {"creat", "open", true, [](Place& p) { close(creat(p.In("c1"), 0644)); }},
    {"creat64", "open", true, [](Place& p) { close(creat64(p.In("c2"), 0644)); }},
    {"open64", "open", true, [](Place& p) { close(open64(p.In("c3"), O_CREAT | O_WRONLY, 0644)); }},
    {"openat", "open", true, [](Place& p) { close(openat(p.folder, "c4", O_CREAT | O_WRONLY, 0644)); }},
    {"openat64", "open", true, [](Place& p) { close(openat64(p.folder, "c5", O_CREAT | O_WRONLY, 0644)); }},
    {"open", "open", true, [](Place& p) { close(open(p.In("a"), O_TRUNC | O_WRONLY)); }},
    {"fopen", "fopen", true, [](Place& p) { p.stream = fopen(p.In("f"), "w"); }},
    {"fwrite", "fwrite", false, [](Place& p) { fwrite("xyz", 1, 3, p.stream); }},
    {"fflush", "fflush", true, [](Place& p) { fflush(p.stream); }},
    {"fwrite", "fwrite", false, [](Place& p) { fwrite("w", 1, 1, p.stream); }},
    {"fclose", "fclose", true, [](Place& p) { fclose(p.stream); }},
    {"fopen64", "fopen", true, [](Place& p) { p.stream = fopen64(p.In("g"), "a"); }},
    {"fclose", "fclose", false, [](Place& p) { fclose(p.stream); }},
    {"fopen", nullptr, false, [](Place& p) { p.stream = fopen(p.In("f"), "r"); }},
    {"fflush", nullptr, false, [](Place& p) { fflush(p.stream); }},
    {"fflush", nullptr, false, [](Place&) { fflush(nullptr); }},
    {"fclose", nullptr, false, [](Place& p) { fclose(p.stream); }},
    {"mkstemp", "mkstemp", true,
     [](Place& p) {
         std::string pattern = p / "t~XXXXXX";
         close(mkstemp(pattern.data()));
     }},
    {"mkostemp", "mkstemp", true,
     [](Place& p) {
         std::string pattern = p / "u~XXXXXX";
         close(mkostemp(pattern.data(), O_CLOEXEC));
     }},
    {"rename", "rename", true, [](Place& p) { rename(p.In("c1"), p.In("c6")); }},
    {"renameat", "rename", true, [](Place& p) { renameat(p.folder, "c2", AT_FDCWD, p.In("c7")); }},
    {"renameat2", "rename", true, [](Place& p) { renameat2(p.folder, "c3", p.folder, "c8", 0); }},
    {"chdir", nullptr, false, [](Place& p) { (void)!chdir(p.base.c_str()); }},
    {"rename", "rename", true, [](Place&) { rename("c6", "c9"); }},
    {"link", "link", true, [](Place& p) { link(p.In("a"), p.In("e")); }},
    {"linkat", "link", true, [](Place& p) { linkat(AT_FDCWD, p.In("a"), p.folder, "e2", 0); }},
    {"symlink", "symlink", true, [](Place& p) { symlink("a", p.In("s")); }},
    {"chmod", "chmod", true, [](Place& p) { chmod(p.In("a"), 0600); }},
    {"fchmod", "chmod", true, [](Place& p) { fchmod(p.fd, 0640); }},
    {"unlink", "unlink", true, [](Place& p) { unlink(p.In("e")); }},
    {"unlinkat", "unlink", true, [](Place& p) { unlinkat(p.folder, "e2", 0); }},
    {"remove", "remove", true, [](Place& p) { remove(p.In("s")); }},
    {"mkdir", "mkdir", true, [](Place&) { mkdir("sub", 0755); }},
    {"mkdirat", "mkdir", true, [](Place& p) { mkdirat(p.folder, "sub2", 0755); }},
    {"rmdir", "rmdir", true, [](Place& p) { rmdir(p.In("sub")); }},
    {"unlinkat", "rmdir", true, [](Place& p) { unlinkat(p.folder, "sub2", AT_REMOVEDIR); }},
    {"rename", "rename", true, [](Place& p) { rename(p.In("c4"), (p.other + "/moved").c_str()); }},
    {"close", nullptr, false,
     [](Place& p) {
         close(p.fd);
         close(p.folder);
     }},
};

/// The steps that the library counts, in order.
std::vector<const Call_Step*> Counted_Steps()
{
    std::vector<const Call_Step*> counted;
    for (const Call_Step& step : call_steps)
        if (step.kind != nullptr)
            counted.push_back(&step);
    return counted;
}

void Run_Steps_In(const std::string& base, const std::string& other, const std::string& source)
{
    Place place{.base = base, .other = other, .source = source};
    for (const Call_Step& step : call_steps)
        step.run(place);
}

/// The same steps before and after in folders outside, where nothing counts.
int Do_Steps(const std::string& folder, const std::string& outside)
{
    const std::string source = outside + "/source";
    std::ofstream(source) << "S";
    mkdir((outside + "/other").c_str(), 0755);
    Run_Steps_In(outside + "/before", outside + "/other", source);
    Run_Steps_In(folder + "/d", outside, source);
    Run_Steps_In(outside + "/after", outside + "/other", source);
    return 0;
}

/// A list of names that the library exports, up to its null.
std::set<std::string> Exported_Names(const std::string& library, const char* list)
{
    void* const handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr)
        return {};
    std::set<std::string> names;
    if (const auto* const* exported = static_cast<const char* const*>(dlsym(handle, list)))
        for (; *exported != nullptr; ++exported)
            names.insert(*exported);
    dlclose(handle);
    return names;
}

/// Every file and folder under `folder`, with what each file holds and its permissions. A name made by
/// mkstemp counts up to its "~".
std::string Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream content;
        if (entry.is_regular_file())
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const auto permissions = static_cast<int>(entry.symlink_status().permissions());
        const std::string name = entry.path().lexically_relative(folder).string();
        entries[name.substr(0, name.find('~'))] =
            (entry.is_directory() ? "/" : content.str()) + " " + std::to_string(permissions);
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

TEST_F(Kill_Step, Its_Steps_Make_Every_Call_That_It_Counts)
{
    std::set<std::string> functions, kinds;
    for (const Call_Step* step : Counted_Steps()) {
        functions.insert(step->function);
        kinds.insert(step->kind);
    }
    EXPECT_EQ(Exported_Names(g_library, "tavik_counted_functions"), functions);
    EXPECT_EQ(Exported_Names(g_library, "tavik_call_kinds"), kinds);
}

TEST_F(Kill_Step, Counts_Only_The_Calls_That_Change_The_Folder)
{
    const std::vector<const Call_Step*> counted = Counted_Steps();
    std::map<std::string, int> by_kind;
    for (const Call_Step* step : counted)
        ++by_kind[step->kind];
    std::ostringstream expected;
    expected << counted.size() << "\n";
    // The library lists the kinds in an order of its own.
    const std::vector<std::string> order{
        "write",           "writev",    "pwrite",   "pwritev",   "fwrite",  "fflush",    "fclose", "sendfile",
        "copy_file_range", "ftruncate", "truncate", "fallocate", "fsync",   "fdatasync", "lock",   "open",
        "fopen",           "mkstemp",   "rename",   "link",      "symlink", "unlink",    "remove", "rmdir",
        "mkdir",           "chmod"};
    for (const std::string& kind : order)
        if (by_kind.contains(kind))
            expected << kind << " " << by_kind.at(kind) << "\n";

    const Outcome whole = Run_Steps({});
    EXPECT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0);
    EXPECT_EQ(whole.record, expected.str());
    std::istringstream trace(whole.trace);
    for (size_t step = 1; step <= counted.size(); ++step) {
        std::string line;
        std::getline(trace, line);
        EXPECT_THAT(line, testing::StartsWith(std::to_string(step) + " " + counted[step - 1]->kind + " /"))
            << "made by " << counted[step - 1]->function;
    }
    EXPECT_EQ(trace.rdbuf()->in_avail(), 0) << whole.trace;

    const Outcome past_the_end = Kill(counted.size() + 1, false);
    EXPECT_TRUE(WIFEXITED(past_the_end.status) && WEXITSTATUS(past_the_end.status) == 0);
    EXPECT_EQ(past_the_end.record, expected.str());
}

TEST_F(Kill_Step, Kills_Just_Before_Or_Just_After_Each_Call)
{
    const std::vector<const Call_Step*> counted = Counted_Steps();
    std::string after_the_last; // of the empty folder
    for (size_t step = 1; step <= counted.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + ", " + counted[step - 1]->function);
        const char* kind = counted[step - 1]->kind;
        const Outcome before = Kill(step, false);
        const Outcome after = Kill(step, true);
        EXPECT_TRUE(Killed(before.status));
        EXPECT_TRUE(Killed(after.status));
        EXPECT_THAT(before.record, testing::StartsWith(std::to_string(step) + " before " + kind + " /"));
        EXPECT_THAT(after.record, testing::StartsWith(std::to_string(step) + " after " + kind + " /"));
        EXPECT_THAT(before.record, testing::HasSubstr(root.string()));
        EXPECT_EQ(before.folder, after_the_last);
        EXPECT_EQ(before.folder != after.folder, counted[step - 1]->changes_the_folder) << after.folder;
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
