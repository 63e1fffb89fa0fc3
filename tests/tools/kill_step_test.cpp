// Runs a program of known file changes under the kill library, and checks what it counts, where it kills,
// which calls it fails and what a power cut leaves. The program makes every call that the library counts,
// in the program folder and outside it. Started as `kill_step_test LIBRARY`; it starts itself again as
// `kill_step_test --steps FOLDER OUTSIDE` or `kill_step_test --power CASE FOLDER`.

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
#include <optional>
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

// Path of the library that the tests preload, set by main from the first argument.
std::string g_library;

/// What the steps work on: files in `base`, and `other`, a folder elsewhere.
struct Place {
    std::string base;
    std::string other;
    std::string source; ///< a file outside that holds "S"
    int fd = -1;        ///< base/a, open for reading and writing
    int folder = -1;    ///< base, open as a folder
    // Null after a failed fopen, which the stream helpers check before they use it.
    FILE* stream = nullptr;

    std::string operator/(const std::string& name) const { return base + "/" + name; }
    // Gives a path as a C string that lives as long as the Place, so that a step can pass it
    // straight to a system call without a variable of its own.
    const char* In(const std::string& name)
    {
        names.push_back(*this / name);
        return names.back().c_str();
    }
    // A deque keeps its elements in place when it grows at the end. In rename(p.In("c1"),
    // p.In("c6")) the pointer from one call must outlast the other; a vector could move its
    // strings, and short ones hold their text within themselves.
    std::deque<std::string> names;
};

// One row of the table: what is called, how the library should record it and what the tests expect
// of it. The order of the rows matters, since later steps use the files, descriptors and working
// directory of earlier ones.
struct Call_Step {
    /// The function called, and the kind of call that the library records; none for a call that only reads
    /// or that changes nothing there.
    const char* function;
    // Several functions share a kind, such as creat, open64 and openat under "open". Null keeps
    // the step out of Counted_Steps.
    const char* kind;
    // Whether Snapshot differs across the call. It is false for some counted calls too: a sync or
    // a lock alters no contents, and the few bytes of an fwrite stay in the stream's buffer until
    // fflush or fclose.
    bool changes_the_folder;
    std::function<void(Place&)> run;
    /// Whether a full disk fails the call; where not given, the kind says.
    std::optional<bool> fails_on_full_disk = std::nullopt;
};

// The function comes as a pointer so that fcntl and fcntl64 share one body. The start and length
// stay 0 from the empty braces, and a length of 0 locks up to the end of the file, however long it
// grows.
void Lock(Place& place, int (*lock)(int, int, ...))
{
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    lock(place.fd, F_SETLK, &region);
}

// Copies the one byte of the source to the current position of place.fd. The read offset is passed
// in `start`, so the position of `in` plays no part.
void Send(Place& place, ssize_t (*send)(int, int, off_t*, size_t))
{
    const int in = open(place.source.c_str(), O_RDONLY);
    off_t start = 0;
    (void)!send(place.fd, in, &start, 1);
    close(in);
}

/// Closes what a step opened, keeping the errno of the step.
void Close(int fd)
{
    // close sets errno itself when it gets the -1 of a failed creat or open, and Run_Steps_In
    // would then record EBADF in place of the error that the step met.
    const int error = errno;
    close(fd);
    errno = error;
}

// A stream that could not be opened is left alone.
void Write_Stream(Place& place, const char* text)
{
    if (place.stream != nullptr)
        fwrite(text, 1, std::strlen(text), place.stream);
}

// Takes fflush or fclose. The pointer is not cleared after fclose, so the table must open a new
// stream before another step uses it.
void Close_Stream(Place& place, int (*close_or_flush)(FILE*))
{
    if (place.stream != nullptr)
        close_or_flush(place.stream);
}

// iovec serves reads as well, hence its pointer to non-const; the writing calls leave the text as
// it is.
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
         // The two pwrite steps left the file position at 1, so these bytes replace "23" and the
         // file holds "145". Two parts go out in one call, which counts once.
         const iovec parts[]{Part("4"), Part("5")};
         (void)!writev(p.fd, parts, 2);
     }},
    {"pwritev", "pwritev", true,
     [](Place& p) {
         // Offset 5 leaves two zero bytes after "145", and the file is now 7 bytes long.
         const iovec parts[]{Part("6"), Part("7")};
         (void)!pwritev(p.fd, parts, 2, 5);
     }},
    {"pwritev64", "pwritev", true,
     [](Place& p) {
         // Fills bytes 7 and 8, which makes 9. The truncations below cut the file to 8, 7 and 6
         // bytes and the allocations stretch it to 7, 8 and 9, so that each of them shows in the
         // snapshot.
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
         // Null offsets make the call use the positions of both descriptors. The lseek step put
         // that of p.fd at the end and each sendfile moved it on by one, so this byte extends the
         // file from 11 to 12.
         const int in = open(p.source.c_str(), O_RDONLY);
         (void)!copy_file_range(in, nullptr, p.fd, nullptr, 1, 0);
         close(in);
     }},
    {"creat", "open", true, [](Place& p) { Close(creat(p.In("c1"), 0644)); }},
    {"creat64", "open", true, [](Place& p) { Close(creat64(p.In("c2"), 0644)); }},
    {"open64", "open", true, [](Place& p) { Close(open64(p.In("c3"), O_CREAT | O_WRONLY, 0644)); }},
    {"openat", "open", true, [](Place& p) { Close(openat(p.folder, "c4", O_CREAT | O_WRONLY, 0644)); }},
    {"openat64", "open", true, [](Place& p) { Close(openat64(p.folder, "c5", O_CREAT | O_WRONLY, 0644)); }},
    {"open", "open", true, [](Place& p) { close(open(p.In("a"), O_TRUNC | O_WRONLY)); }, false},
    {"fopen", "fopen", true, [](Place& p) { p.stream = fopen(p.In("f"), "w"); }},
    {"fwrite", "fwrite", false, [](Place& p) { Write_Stream(p, "xyz"); }},
    {"fflush", "fflush", true, [](Place& p) { Close_Stream(p, fflush); }},
    {"fwrite", "fwrite", false, [](Place& p) { Write_Stream(p, "w"); }},
    {"fclose", "fclose", true, [](Place& p) { Close_Stream(p, fclose); }},
    {"fopen64", "fopen", true, [](Place& p) { p.stream = fopen64(p.In("g"), "a"); }},
    {"fclose", "fclose", false, [](Place& p) { Close_Stream(p, fclose); }},
    {"fopen", nullptr, false, [](Place& p) { p.stream = fopen(p.In("f"), "r"); }},
    {"fflush", nullptr, false, [](Place& p) { Close_Stream(p, fflush); }},
    {"fflush", nullptr, false, [](Place&) { fflush(nullptr); }},
    {"fclose", nullptr, false, [](Place& p) { Close_Stream(p, fclose); }},
    {"mkstemp", "mkstemp", true,
     [](Place& p) {
         // The call writes the chosen name over the X's, so it needs a string of its own that may
         // be changed, not the pointer from In.
         std::string pattern = p / "t~XXXXXX";
         Close(mkstemp(pattern.data()));
     }},
    {"mkostemp", "mkstemp", true,
     [](Place& p) {
         // A letter other than the "t" above, because the two names must still differ once
         // Snapshot has cut them at the "~".
         std::string pattern = p / "u~XXXXXX";
         Close(mkostemp(pattern.data(), O_CLOEXEC));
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
         // Both descriptors stay open until the end, since fchmod and the calls relative to the
         // folder need them.
         close(p.fd);
         close(p.folder);
     }},
};

/// The steps that the library counts, in order.
std::vector<const Call_Step*> Counted_Steps()
{
    // A step's place here plus 1 is the number that the tests pass as TAVIK_KILL_AT or
    // TAVIK_FAIL_AT. The pointers lead into call_steps, which lets a test work out a step's index
    // there.
    std::vector<const Call_Step*> counted;
    for (const Call_Step& step : call_steps)
        if (step.kind != nullptr)
            counted.push_back(&step);
    return counted;
}

/// Runs the steps; with `errors`, writes there the errno that each step left, 0 where it set none.
void Run_Steps_In(const std::string& base, const std::string& other, const std::string& source,
                  const std::string& errors = {})
{
    Place place{.base = base, .other = other, .source = source};
    std::string seen;
    for (const Call_Step& step : call_steps) {
        // A call that succeeds need not reset errno, so without this a step could show the error
        // of an earlier one.
        errno = 0;
        step.run(place);
        seen += std::to_string(errno) + "\n";
        // Written anew after each step and not once at the end, so that a killed run still leaves
        // the errors of the steps it finished. The file must lie outside the program folder, or
        // these writes would count.
        if (!errors.empty())
            std::ofstream(errors) << seen;
    }
}

/// The same steps before and after in folders outside, where nothing counts.
int Do_Steps(const std::string& folder, const std::string& outside)
{
    const std::string source = outside + "/source";
    // The temporary stream closes at the end of the statement, so the byte is in the file before a
    // step reads it.
    std::ofstream(source) << "S";
    mkdir((outside + "/other").c_str(), 0755);
    // Each run leaves its base as the working directory, so the paths handed to the next one must
    // be absolute.
    Run_Steps_In(outside + "/before", outside + "/other", source);
    // Here `outside` itself takes the file that the last rename moves, so that rename starts in
    // the program folder and ends out of it, and must count nevertheless. The base "d" does not
    // exist yet: the first step creates it.
    Run_Steps_In(folder + "/d", outside, source, outside + "/errors");
    Run_Steps_In(outside + "/after", outside + "/other", source);
    return 0;
}

// ---- What a power cut leaves ----

/// A file or folder whose changes are to reach the disk.
void Sync(const std::string& path)
{
    // fsync accepts a descriptor open for reading only, and a folder cannot be opened for writing,
    // so this one way serves both. Such an open is not counted, but the fsync is.
    const int fd = open(path.c_str(), O_RDONLY);
    fsync(fd);
    close(fd);
}

void Put(const std::string& path, const std::string& text)
{
    // O_TRUNC empties an existing file at once, so until a sync both the loss of the old text and
    // the new text are only in memory.
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    (void)!write(fd, text.data(), text.size());
    close(fd);
}

/// The program folder holds "x" ("X"), "y" ("Y") and the empty folder "s" at the start, all on the disk.
/// Each case makes its calls in it and is cut after its last; what is left is as the disk holds it.
struct Power_Case {
    // Goes to the child on its command line, where Do_Power_Case looks it up, so it must be unique
    // and differ from "in part".
    const char* name;
    std::function<void(const std::string& folder)> run;
    std::map<std::string, std::string> left; ///< name: contents, or "/" for a folder
};

// Tells Start_With to drop the name; no case may use it as real contents.
constexpr auto gone = "<gone>";

// Must agree with what Run_Power_Case creates. It has to stand above power_cases, whose
// initialiser copies it: objects of one file are set up in the order of their definitions.
const std::map<std::string, std::string> at_start{{"s", "/"}, {"x", "X"}, {"y", "Y"}};

// The state at the start with some names added, replaced or dropped: {{"n", "N"}} gives n, s, x
// and y, and {{"x", gone}} gives s and y.
std::map<std::string, std::string> Start_With(std::map<std::string, std::string> changes)
{
    std::map<std::string, std::string> left = at_start;
    for (auto& [name, content] : changes)
        if (content == gone)
            left.erase(name);
        else
            left[name] = content;
    return left;
}

// The cases rest on two rules: a sync of a file keeps its contents, and a sync of a folder keeps
// the names in it. Several of them differ by a single sync, which shows what that sync is needed
// for.
const std::vector<Power_Case> power_cases{
    {"write, not synced", [](const std::string& f) { Put(f + "/x", "new"); }, at_start},
    {"write, synced",
     [](const std::string& f) {
         Put(f + "/x", "new");
         Sync(f + "/x");
     },
     Start_With({{"x", "new"}})},
    {"new file synced, its folder not",
     [](const std::string& f) {
         // The bytes of n are synced, but no folder on the disk names them, so the file is
         // expected to be absent, not empty.
         Put(f + "/n", "N");
         Sync(f + "/n");
     },
     at_start},
    {"new file and its folder synced",
     [](const std::string& f) {
         Put(f + "/n", "N");
         Sync(f + "/n");
         Sync(f);
     },
     Start_With({{"n", "N"}})},
    {"new file, its folder synced, the file not",
     [](const std::string& f) {
         // The reverse of the case before last: the name is kept and the contents are not, which
         // leaves an empty file.
         Put(f + "/n", "N");
         Sync(f);
     },
     Start_With({{"n", ""}})},
    {"rename onto a file, folder not synced",
     [](const std::string& f) {
         // The folder was not synced after either change of names, so `.x.writing` is expected to
         // be gone and x to hold "X" again.
         Put(f + "/.x.writing", "new");
         Sync(f + "/.x.writing");
         rename((f + "/.x.writing").c_str(), (f + "/x").c_str());
     },
     at_start},
    {"rename onto a file, folder synced",
     [](const std::string& f) {
         // The whole sequence for replacing a file: write under another name, sync, rename, sync
         // the folder. The new contents are on the disk before the name x leads to them.
         Put(f + "/.x.writing", "new");
         Sync(f + "/.x.writing");
         rename((f + "/.x.writing").c_str(), (f + "/x").c_str());
         Sync(f);
     },
     Start_With({{"x", "new"}})},
    {"rename into another folder, only that one synced",
     [](const std::string& f) {
         // The move is expected to be lost as a whole: y is back in its old place and s is empty,
         // although s was synced.
         rename((f + "/y").c_str(), (f + "/s/y").c_str());
         Sync(f + "/s");
     },
     at_start},
    {"removal, folder not synced", [](const std::string& f) { unlink((f + "/x").c_str()); }, at_start},
    {"removal, folder synced",
     [](const std::string& f) {
         unlink((f + "/x").c_str());
         Sync(f);
     },
     Start_With({{"x", gone}})},
    {"new folder synced with its file, its parent not",
     [](const std::string& f) {
         // The syncs of n and m do not help, because the name m is an entry of the program folder,
         // and that was not synced.
         mkdir((f + "/m").c_str(), 0755);
         Put(f + "/m/n", "N");
         Sync(f + "/m/n");
         Sync(f + "/m");
     },
     at_start},
    {"folder removed, not synced", [](const std::string& f) { rmdir((f + "/s").c_str()); }, at_start},
    {"truncation, not synced",
     [](const std::string& f) {
         // Opened without O_TRUNC, so that ftruncate is the one change in this case.
         const int fd = open((f + "/x").c_str(), O_WRONLY);
         (void)!ftruncate(fd, 0);
         close(fd);
     },
     at_start},
    {"stream written and closed, not synced",
     [](const std::string& f) {
         // fclose hands the buffered text to the system, not to the disk, so a closed stream is
         // lost like an unsynced write.
         FILE* stream = fopen((f + "/x").c_str(), "w");
         fwrite("new", 1, 3, stream);
         fclose(stream);
     },
     at_start},
    {"link, folder not synced", [](const std::string& f) { link((f + "/x").c_str(), (f + "/l").c_str()); },
     at_start},
    {"write synced, then written again",
     [](const std::string& f) {
         // fdatasync puts "one" on the disk. The pwrite then makes it "ONe" in memory only, so the
         // cut must bring back "one" and neither "X" nor the later text.
         const int fd = open((f + "/x").c_str(), O_WRONLY | O_TRUNC);
         (void)!write(fd, "one", 3);
         fdatasync(fd);
         (void)!pwrite(fd, "ON", 2, 0);
         close(fd);
     },
     Start_With({{"x", "one"}})},
};

/// In part: a file of four blocks, "o" throughout, rewritten as "n" throughout without a sync.
constexpr size_t cut_block = 4096;
// With 4096 bytes each, x is 16384 bytes long.
constexpr int cut_blocks = 4;

int Do_Power_Case(const std::string& name, const std::string& folder)
{
    // Kept out of power_cases because what is left depends on the seed of the cut, so no single
    // expected state fits.
    if (name == "in part") {
        const int fd = open((folder + "/x").c_str(), O_WRONLY);
        // As long as the old contents and written without truncation, so the length of x stays the
        // same whichever blocks are lost.
        const std::string fresh(cut_block * cut_blocks, 'n');
        (void)!write(fd, fresh.data(), fresh.size());
        close(fd);
        return 0;
    }
    for (const Power_Case& power_case : power_cases)
        if (name == power_case.name)
            power_case.run(folder);
    return 0;
}

/// A list of names that the library exports, up to its null.
std::set<std::string> Exported_Names(const std::string& library, const char* list)
{
    // RTLD_LOCAL keeps the library's own versions of open, write and the like from serving later
    // lookups in this test process; only its lists are wanted here.
    void* const handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    // The empty set differs from what the steps give, so a library that does not load fails the
    // comparison.
    if (handle == nullptr)
        return {};
    // Copies, because the names lie in the library's memory, which dlclose may unmap.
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
    // The iterator gives entries in no fixed order. The map sorts them, so that equal folders give
    // equal texts.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream content;
        // This test follows a symbolic link, so the link "s" shows the contents of "a", while
        // symlink_status below gives the permissions of the link itself.
        if (entry.is_regular_file())
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const auto permissions = static_cast<int>(entry.symlink_status().permissions());
        const std::string name = entry.path().lexically_relative(folder).string();
        // "d/t~Ab12Cd" counts as "d/t". Without a "~" find gives npos, and the name stays whole.
        entries[name.substr(0, name.find('~'))] =
            (entry.is_directory() ? "/" : content.str()) + " " + std::to_string(permissions);
    }
    // Permissions come out in decimal: a folder d with mode 0755 reads "d=/ 493;". An empty folder
    // gives an empty text.
    std::string text;
    for (const auto& [name, content] : entries)
        text += name + "=" + content + ";";
    return text;
}

struct Outcome {
    int status;
    // After a whole run, the number of calls and then a line for each kind; after a kill, a line
    // such as "7 before fsync /...".
    std::string record;
    // A line for each counted call: its number, its kind and its path.
    std::string trace;
    std::string folder;
    std::vector<int> errors; ///< of each step in the program folder, where the run got that far
};

/// What the power cases compare: each entry under `folder` with its contents, "/" for a folder.
std::map<std::string, std::string> Entries(const fs::path& folder)
{
    // Leaves out the permissions that Snapshot adds, so that the result compares directly with
    // `left` of a Power_Case.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream content;
        if (entry.is_regular_file())
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        entries[entry.path().lexically_relative(folder).string()] =
            entry.is_directory() ? "/" : content.str();
    }
    return entries;
}

// A file that is not there reads as an empty text, so a run without a record fails a comparison
// and does not stop the test.
std::string Read(const fs::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

// Starts this program again as a child under the library and compares what the runs leave. Runs go
// one at a time, since they share the files "count" and "trace" in `root`; their folders are
// numbered and stay until TearDown.
class Kill_Step : public testing::Test {
protected:
    /// Runs the steps in a new folder under the library, with `kill` added to the environment.
    Outcome Run_Steps(const std::vector<std::string>& kill)
    {
        const fs::path folder = root / ("run" + std::to_string(++runs));
        // Beside the program folder and not within it, so that changes here do not count.
        const fs::path outside = root / ("outside" + std::to_string(runs));
        fs::create_directories(folder);
        fs::create_directories(outside);
        Outcome outcome = Run_Under_Library({"--steps", folder.string(), outside.string()}, folder, kill);
        std::istringstream errors(Read(outside / "errors"));
        // Read up to the end of the text, which comes early after a kill. There is an entry for
        // each step, counted or not, so the index is that of call_steps.
        for (int error = 0; errors >> error;)
            outcome.errors.push_back(error);
        return outcome;
    }

    /// Runs a power case in a new program folder that holds what it holds at the start.
    Outcome Run_Power_Case(const std::string& name, const std::vector<std::string>& settings,
                           const std::string& x = "X")
    {
        const fs::path folder = root / ("power" + std::to_string(++runs));
        fs::create_directories(folder / "s");
        // Made by the test itself before the child starts, so these writes belong to the state at
        // the start and are not counted.
        std::ofstream(folder / "x") << x;
        std::ofstream(folder / "y") << "Y";
        return Run_Under_Library({"--power", name, folder.string()}, folder, settings);
    }

    /// A power case cut just after its last call.
    std::map<std::string, std::string>
    Cut_After_The_Last_Call(const std::string& name, const std::string& cut, const std::string& x = "X")
    {
        // A first run to the end finds how many calls the case makes, from the first line of its
        // record. "write, synced" makes three, an open, a write and an fsync, so the second run is
        // killed just after call 3.
        const Outcome whole = Run_Power_Case(name, {}, x);
        const std::string last = whole.record.substr(0, whole.record.find('\n'));
        const Outcome cut_off = Run_Power_Case(
            name, {"TAVIK_KILL_AT=" + last, "TAVIK_KILL_AFTER=1", "TAVIK_POWER_CUT=" + cut}, x);
        EXPECT_TRUE(Killed(cut_off.status)) << name;
        EXPECT_THAT(cut_off.record, testing::HasSubstr("power cut: ")) << name;
        // `runs` still holds the number of the second run, so this reads the folder that the cut
        // left.
        return Entries(root / ("power" + std::to_string(runs)));
    }

    Outcome Run_Under_Library(const std::vector<std::string>& arguments_after_self, const fs::path& folder,
                              const std::vector<std::string>& kill)
    {
        const fs::path count = root / "count";
        const fs::path trace = root / "trace";
        // The child gets these variables alone and inherits none, so settings around the test
        // cannot change a run.
        std::vector<std::string> environment{"LD_PRELOAD=" + g_library, "TAVIK_HOME=" + folder.string(),
                                             "TAVIK_KILL_COUNT=" + count.string(),
                                             "TAVIK_KILL_TRACE=" + trace.string(),
                                             // Under AddressSanitizer the library comes before its runtime.
                                             "ASAN_OPTIONS=verify_asan_link_order=0"};
        environment.insert(environment.end(), kill.begin(), kill.end());
        const std::string self = fs::read_symlink("/proc/self/exe");
        std::vector<std::string> arguments{self};
        arguments.insert(arguments.end(), arguments_after_self.begin(), arguments_after_self.end());
        pid_t child = 0;
        // The two temporary vectors live until the end of the statement, and so until posix_spawn
        // has returned.
        EXPECT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, Pointers(arguments).data(),
                              Pointers(environment).data()),
                  0);
        int status = 0;
        // The files of the child are complete only once it has ended, so nothing is read before
        // this.
        waitpid(child, &status, 0);
        Outcome outcome{
            .status = status, .record = Read(count), .trace = Read(trace), .folder = Snapshot(folder)};
        // Without this a run that writes no record would be judged by the one before it.
        fs::remove(count);
        fs::remove(trace);
        return outcome;
    }

    // `step` counts from 1. With `after` false the process ends before the call is made, so the
    // folder lacks its effect.
    Outcome Kill(size_t step, bool after)
    {
        return Run_Steps({"TAVIK_KILL_AT=" + std::to_string(step),
                          std::string("TAVIK_KILL_AFTER=") + (after ? "1" : "0")});
    }

    // Builds the null-terminated array that argv and envp have to be. The pointers lead into
    // `texts`, which must outlive them unchanged.
    static std::vector<char*> Pointers(const std::vector<std::string>& texts)
    {
        std::vector<char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(const_cast<char*>(text.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    // The process number keeps test programs that run at the same time apart.
    fs::path root = fs::temp_directory_path() / ("kill_step_test-" + std::to_string(getpid()));
    int runs = 0;

    // A fatal failure here makes GoogleTest skip the body of the test.
    void SetUp() override { ASSERT_FALSE(g_library.empty()) << "usage: kill_step_test LIBRARY"; }
    void TearDown() override { fs::remove_all(root); }

    // SIGKILL alone counts, so a child that crashes by another signal does not pass for one that
    // was stopped.
    static bool Killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

/// How a full disk fails a call of the kind: 0 where it does not.
int Full_Disk_Error(const Call_Step& step)
{
    // Kinds that may need new room. Truncating, removing and chmod are not among them and are
    // expected to succeed.
    static const std::set<std::string> full{"write",   "writev", "pwrite",   "pwritev",         "fwrite",
                                            "fflush",  "fclose", "sendfile", "copy_file_range", "fallocate",
                                            "mkstemp", "rename", "link",     "symlink",         "open",
                                            "fopen",   "mkdir"};
    // A string cannot be made from null, so the step must come from Counted_Steps.
    const std::string kind = step.kind;
    // Syncs are expected to fail with EIO and not with ENOSPC.
    if (kind == "fsync" || kind == "fdatasync")
        return EIO;
    // The step's own word goes before its kind: the "open" that only truncates says false and
    // gives 0, although "open" is in the set.
    return step.fails_on_full_disk.value_or(full.contains(kind)) ? ENOSPC : 0;
}

TEST_F(Kill_Step, Its_Steps_Make_Every_Call_That_It_Counts)
{
    std::set<std::string> functions, kinds;
    for (const Call_Step* step : Counted_Steps()) {
        functions.insert(step->function);
        kinds.insert(step->kind);
    }
    // Equality works both ways: a function that the library counts and no step calls fails here
    // too, so a newly counted function needs a row in call_steps.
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
    // The total comes first, then a line such as "mkdir 3" for each kind that occurs.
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
        // The trace must name the calls in the order of the table, so the first line starts with
        // "1 mkdir /".
        EXPECT_THAT(line, testing::StartsWith(std::to_string(step) + " " + counted[step - 1]->kind + " /"))
            << "made by " << counted[step - 1]->function;
    }
    // Nothing may be left after the last expected line; a call counted outside the folder would
    // show here.
    EXPECT_EQ(trace.rdbuf()->in_avail(), 0) << whole.trace;

    // No call has this number, so the run must end by itself with the same counts.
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
        // The folder just before a call must be as it was just after the counted call before it. A
        // difference would mean that something changed the folder without being counted.
        EXPECT_EQ(before.folder, after_the_last);
        EXPECT_EQ(before.folder != after.folder, counted[step - 1]->changes_the_folder) << after.folder;
        after_the_last = after.folder;
    }
}

TEST_F(Kill_Step, Fails_Each_Call_As_A_Full_Disk_Does_Without_Making_It)
{
    const std::vector<const Call_Step*> counted = Counted_Steps();
    const Outcome whole = Run_Steps({});
    for (size_t step = 1; step <= counted.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + ", " + counted[step - 1]->function);
        const int error = Full_Disk_Error(*counted[step - 1]);
        const std::string at = "TAVIK_FAIL_AT=" + std::to_string(step);
        // The child is not killed and goes on after the failure, so later steps may meet an absent
        // file, a descriptor of -1 or a null stream.
        const Outcome failed = Run_Steps({at});
        // `errors` also has the steps that are not counted, so the step number will not do as an
        // index: the third counted step, the first write, has index 6.
        const size_t index = static_cast<size_t>(
            std::distance(call_steps.data(), static_cast<const Call_Step*>(counted[step - 1])));
        ASSERT_GT(failed.errors.size(), index);
        // For a call that a full disk does not fail, the setting must change nothing, neither the
        // record nor the folder.
        if (error == 0) {
            EXPECT_EQ(failed.record, whole.record);
            EXPECT_EQ(failed.folder, whole.folder);
            continue;
        }
        EXPECT_EQ(failed.errors[index], error);
        EXPECT_THAT(failed.record, testing::HasSubstr("\nfailed " + std::to_string(step) + " " +
                                                      counted[step - 1]->kind + " " + root.string()));
        // Stopped just after the call that failed, the folder is as just before it.
        const Outcome before = Kill(step, false);
        // Both settings name the same call: it fails first, and the process is killed before
        // another step can change the folder.
        const Outcome after = Run_Steps({at, "TAVIK_KILL_AT=" + std::to_string(step), "TAVIK_KILL_AFTER=1"});
        EXPECT_TRUE(Killed(after.status));
        EXPECT_EQ(after.folder, before.folder);
    }
}

TEST_F(Kill_Step, Refuses_Every_Hard_Link_On_A_Disk_Without_Them)
{
    const std::vector<const Call_Step*> counted = Counted_Steps();
    const Outcome whole = Run_Steps({});
    const Outcome without = Run_Steps({"TAVIK_NO_LINKS=1"});
    EXPECT_EQ(without.record, whole.record) << "the calls count all the same";
    for (size_t index = 0; index < call_steps.size(); ++index)
        if (call_steps[index].kind != nullptr && std::string(call_steps[index].kind) == "link") {
            SCOPED_TRACE(call_steps[index].function);
            EXPECT_EQ(whole.errors.at(index), 0);
            EXPECT_EQ(without.errors.at(index), EPERM);
        }
    const auto last_link = std::ranges::find_if(counted.rbegin(), counted.rend(), [](const Call_Step* step) {
        return std::string(step->kind) == "link";
    });
    // The distance from a reverse iterator to rend is the element's index plus 1, which is its
    // step number.
    const size_t step = static_cast<size_t>(counted.rend() - last_link);
    const Outcome linked = Kill(step, true);
    const Outcome refused =
        Run_Steps({"TAVIK_NO_LINKS=1", "TAVIK_KILL_AT=" + std::to_string(step), "TAVIK_KILL_AFTER=1"});
    // The last link step makes e2 while e is still there. When links are refused neither may
    // exist, and "d/e" matches both names.
    EXPECT_THAT(linked.folder, testing::HasSubstr("d/e2="));
    EXPECT_THAT(refused.folder, testing::Not(testing::HasSubstr("d/e")));
}

TEST_F(Kill_Step, A_Power_Cut_Loses_What_Has_Not_Reached_The_Disk)
{
    for (const Power_Case& power_case : power_cases) {
        SCOPED_TRACE(power_case.name);
        EXPECT_EQ(Cut_After_The_Last_Call(power_case.name, "lose"), power_case.left);
    }
}

TEST_F(Kill_Step, A_Power_Cut_In_Part_Keeps_Or_Loses_Each_Block_Written_Since_The_Sync)
{
    const std::string old_blocks(cut_block * cut_blocks, 'o');
    // With "lose" no block of the unsynced write may survive.
    EXPECT_EQ(Cut_After_The_Last_Call("in part", "lose", old_blocks).at("x"), old_blocks);
    std::set<char> seen;
    for (int seed = 1; seed <= 8; ++seed) {
        const std::string x =
            Cut_After_The_Last_Call("in part", "blocks:" + std::to_string(seed), old_blocks).at("x");
        // Fatal, because the blocks below are cut out by position and need the full length.
        ASSERT_EQ(x.size(), old_blocks.size()) << "seed " << seed;
        for (size_t block = 0; block < cut_blocks; ++block) {
            const std::string part = x.substr(block * cut_block, cut_block);
            // A block must be old or new as a whole, so all its bytes equal its first.
            EXPECT_EQ(part, std::string(cut_block, part[0])) << "seed " << seed << ", block " << block;
            seen.insert(part[0]);
        }
    }
    // Over the eight seeds both letters must turn up, so a cut that keeps all blocks or loses all
    // of them fails, as does one that leaves zero bytes.
    EXPECT_EQ(seen, (std::set<char>{'n', 'o'}));
}

} // namespace

int main(int argc, char** argv)
{
    // The child's modes are handled before GoogleTest starts, so a child makes its calls and runs
    // no tests.
    if (argc == 4 && std::string(argv[1]) == "--steps")
        return Do_Steps(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "--power")
        return Do_Power_Case(argv[2], argv[3]);
    testing::InitGoogleMock(&argc, argv);
    // InitGoogleMock has by now taken the flags it knows out of argv, so the library is the first
    // argument even when flags came before it.
    g_library = argc > 1 ? argv[1] : "";
    return RUN_ALL_TESTS();
}
