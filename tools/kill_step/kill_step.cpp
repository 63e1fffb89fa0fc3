// Loaded with LD_PRELOAD, counts the calls of its process that change files under the program folder
// (TAVIK_HOME): writes, truncations, syncs, SQLite's locks, creations, renames, links and removals.
//
// TAVIK_KILL_AT=N     stops the process with SIGKILL just before call N runs; with TAVIK_KILL_AFTER=1,
//                     just after it returns.
// TAVIK_POWER_CUT=lose|blocks:SEED
//                     makes that kill a power cut: first, what had not reached the disk is lost. A file's
//                     contents reach it at an fsync or fdatasync of the file; a creation, rename or removal
//                     at a sync of every folder that it changes. With "lose" every file changed since its
//                     last sync holds again what it held then, and every change of a folder not synced since
//                     is undone, latest first. With "blocks:SEED" each block of 4096 bytes written since the
//                     last sync, and the file's length, is kept or lost as the seed chooses, as when the
//                     power goes in the middle of writing; the folders are as with "lose". What was there
//                     when the process started counts as on the disk, and so does the program folder. The
//                     undo keeps hard links of removed and replaced files in TAVIK_HOME's sibling folder
//                     "NAME.unsynced".
// TAVIK_FAIL_AT=N     call N does not happen but fails as on a full disk: ENOSPC for a write, a creation
//                     (an open, fopen or mkdir of a path that is not there, mkstemp), a rename or a link,
//                     EIO for a sync. Other calls (locks, truncations, removals, an open of a file that is
//                     there) do not fail, and the run goes on.
// TAVIK_NO_LINKS=1    every hard link in the program folder fails with EPERM, as on FAT, exFAT and some
//                     network shares.
// TAVIK_KILL_COUNT=F  writes to F the total of a run that ends, then a line for each kind of call, then
//                     "failed N CALL PATH" for the call that failed; or, for a run that is stopped,
//                     "N before|after CALL PATH", with a line of what the power cut undid.
// TAVIK_KILL_TRACE=F  adds to F a line "N CALL PATH" for every call that counts.
//
// Whether a call counts is decided before it runs, so a removal counts although its path is gone after.
// Calls that only read, and calls on files elsewhere (pipes, the terminal, /tmp), do not count.
//
// Every counted function is one entry of COUNTED_CALLS (or, with an optional last argument,
// COUNTED_CALLS_WITH_EXTRA); tests/tools/kill_step_test.cpp makes each of them.

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <stdio_ext.h>
#include <string>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Each kind of counted call, as the records name it.
#define CALL_KINDS(X)                                                                                        \
    X(Write, write)                                                                                          \
    X(Writev, writev)                                                                                        \
    X(Pwrite, pwrite)                                                                                        \
    X(Pwritev, pwritev)                                                                                      \
    X(Fwrite, fwrite)                                                                                        \
    X(Fflush, fflush)                                                                                        \
    X(Fclose, fclose)                                                                                        \
    X(Sendfile, sendfile)                                                                                    \
    X(Copy_File_Range, copy_file_range)                                                                      \
    X(Ftruncate, ftruncate)                                                                                  \
    X(Truncate, truncate)                                                                                    \
    X(Fallocate, fallocate)                                                                                  \
    X(Fsync, fsync)                                                                                          \
    X(Fdatasync, fdatasync)                                                                                  \
    X(Lock, lock)                                                                                            \
    X(Open, open)                                                                                            \
    X(Fopen, fopen)                                                                                          \
    X(Mkstemp, mkstemp)                                                                                      \
    X(Rename, rename)                                                                                        \
    X(Link, link)                                                                                            \
    X(Symlink, symlink)                                                                                      \
    X(Unlink, unlink)                                                                                        \
    X(Remove, remove)                                                                                        \
    X(Rmdir, rmdir)                                                                                          \
    X(Mkdir, mkdir)                                                                                          \
    X(Chmod, chmod)

#define KIND_ENUMERATOR(kind, name) kind,
#define KIND_NAME(kind, name) #name,

enum Call { CALL_KINDS(KIND_ENUMERATOR) call_count };

constexpr std::array<const char*, call_count> call_names{CALL_KINDS(KIND_NAME)};

std::atomic<long> steps{0};
std::array<std::atomic<long>, call_count> steps_by_call{};

/// Set while the library makes calls of its own, which pass through uncounted.
thread_local bool g_inside = false;

class Inside {
public:
    Inside() : was(std::exchange(g_inside, true)) {}
    ~Inside() { g_inside = was; }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

private:
    bool was;
};

/// The program folder as it was given and as the kernel names it, each without a final slash.
struct Home {
    char given[PATH_MAX] = "";
    char real[PATH_MAX] = "";
};

/// TAVIK_HOME is read at every call: the program may set it after its start.
const Home* Current_Home()
{
    static thread_local Home home;
    const char* value = std::getenv("TAVIK_HOME");
    if (value == nullptr || *value == '\0' || std::strlen(value) >= PATH_MAX)
        return nullptr;
    if (std::strcmp(value, home.given) != 0 || home.real[0] == '\0') {
        std::strcpy(home.given, value);
        if (realpath(value, home.real) == nullptr)
            home.real[0] = '\0';
        for (char* path : {home.given, home.real}) {
            const size_t length = std::strlen(path);
            if (length > 1 && path[length - 1] == '/')
                path[length - 1] = '\0';
        }
    }
    return &home;
}

bool Starts_With_Folder(const char* path, const char* folder)
{
    const size_t length = std::strlen(folder);
    return length > 0 && std::strncmp(path, folder, length) == 0 &&
           (path[length] == '/' || path[length] == '\0');
}

bool Under_Home(const char* absolute)
{
    const Home* home = Current_Home();
    return home != nullptr &&
           (Starts_With_Folder(absolute, home->given) || Starts_With_Folder(absolute, home->real));
}

/// The file that `fd` is open on, or "" for one without a name.
void Path_Of_Descriptor(int fd, char (&path)[PATH_MAX])
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, PATH_MAX - 1);
    path[length > 0 ? length : 0] = '\0';
}

/// `path` as an absolute path, taken relative to the folder `directory` is open on.
void Absolute_Path(int directory, const char* path, char (&absolute)[2 * PATH_MAX])
{
    absolute[0] = '\0';
    if (path == nullptr)
        return;
    if (path[0] == '/') {
        std::snprintf(absolute, sizeof absolute, "%s", path);
        return;
    }
    char base[PATH_MAX];
    if (directory == AT_FDCWD) {
        if (getcwd(base, sizeof base) == nullptr)
            return;
    } else
        Path_Of_Descriptor(directory, base);
    std::snprintf(absolute, sizeof absolute, "%s/%s", base, path);
}

std::string Absolute(int directory, const char* path)
{
    char absolute[2 * PATH_MAX];
    Absolute_Path(directory, path, absolute);
    return absolute;
}

/// Writes `text` to the file that `variable` names, if it names one, past the library's own counting.
void Write_To(const char* variable, const char* text, int flags)
{
    const char* file = std::getenv(variable);
    if (file == nullptr || *file == '\0')
        return;
    const int fd =
        static_cast<int>(syscall(SYS_openat, AT_FDCWD, file, O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644));
    if (fd < 0)
        return;
    for (size_t done = 0, length = std::strlen(text); done < length;) {
        const ssize_t written = syscall(SYS_write, fd, text + done, length - done);
        if (written <= 0)
            break;
        done += static_cast<size_t>(written);
    }
    syscall(SYS_close, fd);
}

void Record(const char* text)
{
    Write_To("TAVIK_KILL_COUNT", text, O_TRUNC);
}

void Trace(long step, Call call, const char* path)
{
    char text[4 * PATH_MAX + 64];
    std::snprintf(text, sizeof text, "%ld %s %s\n", step, call_names[call], path);
    Write_To("TAVIK_KILL_TRACE", text, O_APPEND);
}

long Number_Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? 0 : std::atol(value);
}

bool Kill_After()
{
    const char* value = std::getenv("TAVIK_KILL_AFTER");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool No_Links()
{
    const char* value = std::getenv("TAVIK_NO_LINKS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// ---- The disk as a power cut leaves it ----

enum class Cut { none, lose, blocks };

struct Cut_Setting {
    Cut cut = Cut::none;
    unsigned seed = 0;
};

Cut_Setting Power_Cut()
{
    static const Cut_Setting setting = [] {
        const char* value = std::getenv("TAVIK_POWER_CUT");
        if (value == nullptr)
            return Cut_Setting{};
        if (std::strcmp(value, "lose") == 0)
            return Cut_Setting{.cut = Cut::lose};
        if (std::strncmp(value, "blocks:", 7) == 0)
            return Cut_Setting{.cut = Cut::blocks, .seed = static_cast<unsigned>(std::atol(value + 7))};
        return Cut_Setting{};
    }();
    return setting;
}

constexpr off_t block_size = 4096;

using Inode = std::pair<dev_t, ino_t>;

/// A file changed since its last sync: what it held then, as far as it has been changed since.
struct Unsynced_File {
    int fd = -1; ///< the library's own, so that the file is reached whatever it is called now
    off_t synced_size = 0;
    std::map<off_t, std::string> synced_blocks;
};

/// A change of a folder's entries, undone by a power cut unless every folder it changes was synced after.
struct Entry_Change {
    enum Kind { created, removed, removed_folder, renamed } kind;
    long order;
    std::string path;
    std::string to;     ///< where a rename went
    std::string shadow; ///< a link to the file that a removal or rename took away
    std::vector<Inode> folders;
};

struct Unsynced {
    std::mutex lock;
    std::map<Inode, Unsynced_File> files;
    std::vector<Entry_Change> changes;
    std::map<Inode, long> folder_synced;
    long order = 0;
    long shadows = 0;
};

Unsynced& Unsynced_State()
{
    static Unsynced* const state = new Unsynced; // lives on past the other statics at exit
    return *state;
}

bool Inode_Of(int fd, Inode& inode, struct stat& status)
{
    if (syscall(SYS_fstat, fd, &status) != 0)
        return false;
    inode = {status.st_dev, status.st_ino};
    return true;
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool Is_Folder(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Inode Folder_Of(const std::string& path)
{
    const std::string folder = path.substr(0, path.find_last_of('/'));
    struct stat status {};
    if (stat(folder.empty() ? "/" : folder.c_str(), &status) != 0)
        return {};
    return {status.st_dev, status.st_ino};
}

/// The file of `fd`, tracked from now on if it was not: what it holds now is what it held at its last sync.
Unsynced_File* Track(Unsynced& state, int fd)
{
    Inode inode;
    struct stat status {};
    if (!Inode_Of(fd, inode, status) || !S_ISREG(status.st_mode))
        return nullptr;
    if (const auto found = state.files.find(inode); found != state.files.end())
        return &found->second;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int own = static_cast<int>(syscall(SYS_openat, AT_FDCWD, link, O_RDWR | O_CLOEXEC));
    if (own < 0)
        return nullptr;
    return &(state.files[inode] = {.fd = own, .synced_size = status.st_size});
}

/// Keeps what the blocks from `first` up to `end` held at the last sync, where they held anything.
void Keep_Blocks(Unsynced_File& file, off_t first, off_t end)
{
    for (off_t block = first / block_size; block * block_size < std::min(end, file.synced_size); ++block) {
        if (file.synced_blocks.contains(block))
            continue;
        std::string bytes(block_size, '\0');
        const ssize_t read = syscall(SYS_pread64, file.fd, bytes.data(), bytes.size(), block * block_size);
        bytes.resize(static_cast<size_t>(std::max<ssize_t>(read, 0)));
        file.synced_blocks[block] = std::move(bytes);
    }
}

/// What a call does to files and folders, as far as a power cut may undo it. Made before the call;
/// `After` is told whether the call succeeded.
class Change {
public:
    enum Kind { none, created, removed, renamed, synced };

    Change() = default;
    Change(Kind of, std::string file, std::string target = {}, bool was_there = false)
        : kind(of), path(std::move(file)), to(std::move(target)), existed(was_there)
    {
    }

    /// `fd` is what the call gave, where it opens a file.
    void After(bool succeeded, int fd);
    void Forget_Shadow() const
    {
        if (!shadow.empty())
            syscall(SYS_unlinkat, AT_FDCWD, shadow.c_str(), 0);
    }

    Kind kind = none;
    std::string path;
    std::string to;
    bool existed = false;
    bool was_folder = false;
    std::string shadow;
    int synced_fd = -1;
    const char* pattern = nullptr; ///< mkstemp's, which names the file only once it is made
};

bool Tracking()
{
    return Power_Cut().cut != Cut::none;
}

/// Whether the entry `path` lies in the program folder or below it; the folder itself counts as on the disk.
bool Inside_Home(const std::string& path)
{
    const std::string folder = path.substr(0, path.find_last_of('/'));
    return Under_Home(folder.c_str());
}

/// A hard link to `path` beside the program folder, so that a removal can be undone.
std::string Shadow_Of(Unsynced& state, const std::string& path)
{
    const Home* home = Current_Home();
    if (home == nullptr)
        return {};
    const std::string folder = std::string(home->real[0] ? home->real : home->given) + ".unsynced";
    syscall(SYS_mkdirat, AT_FDCWD, folder.c_str(), 0755);
    const std::string shadow =
        folder + '/' + std::to_string(getpid()) + '.' + std::to_string(++state.shadows);
    if (syscall(SYS_linkat, AT_FDCWD, path.c_str(), AT_FDCWD, shadow.c_str(), 0) != 0)
        return {};
    return shadow;
}

void Change::After(bool succeeded, int fd)
{
    if (kind == none)
        return;
    const Inside inside;
    Unsynced& state = Unsynced_State();
    const std::lock_guard guard(state.lock);
    if (!succeeded) {
        Forget_Shadow();
        return;
    }
    if (pattern != nullptr)
        path = Absolute(AT_FDCWD, pattern);
    if (kind == synced)
        fd = synced_fd;
    switch (kind) {
    case none:
        break;
    case created:
        if (existed)
            break;
        state.changes.push_back({.kind = Entry_Change::created,
                                 .order = ++state.order,
                                 .path = path,
                                 .folders = {Folder_Of(path)}});
        // A new file holds nothing until it is synced.
        if (fd >= 0)
            Track(state, fd);
        else if (const int own = static_cast<int>(
                     syscall(SYS_openat, AT_FDCWD, path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
                 own >= 0) {
            if (!Is_Folder(path))
                Track(state, own);
            syscall(SYS_close, own);
        }
        break;
    case removed:
        state.changes.push_back({.kind = was_folder ? Entry_Change::removed_folder : Entry_Change::removed,
                                 .order = ++state.order,
                                 .path = path,
                                 .shadow = shadow,
                                 .folders = {Folder_Of(path)}});
        break;
    case renamed:
        state.changes.push_back({.kind = Entry_Change::renamed,
                                 .order = ++state.order,
                                 .path = path,
                                 .to = to,
                                 .shadow = shadow,
                                 .folders = {Folder_Of(path), Folder_Of(to)}});
        break;
    case synced: {
        Inode inode;
        struct stat status {};
        if (!Inode_Of(fd, inode, status))
            break;
        if (S_ISDIR(status.st_mode))
            state.folder_synced[inode] = ++state.order;
        else if (const auto found = state.files.find(inode); found != state.files.end()) {
            syscall(SYS_close, found->second.fd);
            state.files.erase(found);
        }
        break;
    }
    }
}

/// Before a write of `length` bytes at `at` (-1: where the file stands, or its end when it appends).
Change Writes(int fd, off_t at, size_t length)
{
    if (!Tracking())
        return {};
    const Inside inside;
    Unsynced& state = Unsynced_State();
    const std::lock_guard guard(state.lock);
    if (Unsynced_File* file = Track(state, fd)) {
        if (at < 0) {
            const int flags = static_cast<int>(syscall(SYS_fcntl, fd, F_GETFL));
            struct stat status {};
            syscall(SYS_fstat, fd, &status);
            at = (flags >= 0 && (flags & O_APPEND) != 0)
                     ? status.st_size
                     : static_cast<off_t>(syscall(SYS_lseek, fd, 0, SEEK_CUR));
        }
        Keep_Blocks(*file, at, at + static_cast<off_t>(length));
    }
    return {};
}

/// Before a call that may change any part of the file.
Change Changes_Any(int fd)
{
    if (!Tracking() || fd < 0)
        return {};
    const Inside inside;
    Unsynced& state = Unsynced_State();
    const std::lock_guard guard(state.lock);
    if (Unsynced_File* file = Track(state, fd))
        Keep_Blocks(*file, 0, file->synced_size);
    return {};
}

Change Resizes(int fd, off_t length)
{
    if (!Tracking())
        return {};
    const Inside inside;
    Unsynced& state = Unsynced_State();
    const std::lock_guard guard(state.lock);
    if (Unsynced_File* file = Track(state, fd))
        Keep_Blocks(*file, length, file->synced_size);
    return {};
}

Change Resizes_Path(const char* path, off_t length)
{
    if (!Tracking())
        return {};
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, O_RDONLY | O_CLOEXEC));
    if (fd < 0)
        return {};
    Resizes(fd, length);
    syscall(SYS_close, fd);
    return {};
}

/// Before an open or fopen: one that truncates changes the file; one that creates it adds an entry.
Change Opens(int directory, const char* path, bool creates, bool truncates)
{
    if (!Tracking() || (!creates && !truncates))
        return {};
    const std::string absolute = Absolute(directory, path);
    const bool existed = Exists(absolute) || !Inside_Home(absolute);
    if (Exists(absolute) && truncates)
        if (const int fd =
                static_cast<int>(syscall(SYS_openat, AT_FDCWD, absolute.c_str(), O_RDONLY | O_CLOEXEC));
            fd >= 0) {
            Changes_Any(fd);
            syscall(SYS_close, fd);
        }
    return creates ? Change(Change::created, absolute, {}, existed) : Change();
}

Change Opens_Stream(const char* path, const char* mode)
{
    const bool writes =
        mode != nullptr && (std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr);
    return Opens(AT_FDCWD, path, writes, mode != nullptr && std::strchr(mode, 'w') != nullptr);
}

/// Before a call that adds the entry `path` (a link, a folder); mkstemp's is known only after it.
Change Adds(int directory, const char* path)
{
    if (!Tracking())
        return {};
    const std::string absolute = Absolute(directory, path);
    return {Change::created, absolute, {}, Exists(absolute) || !Inside_Home(absolute)};
}

Change Removes(int directory, const char* path)
{
    if (!Tracking())
        return {};
    Change change(Change::removed, Absolute(directory, path));
    if (!Inside_Home(change.path))
        return {};
    const Inside inside;
    change.was_folder = Is_Folder(change.path);
    if (!change.was_folder && Exists(change.path)) {
        Unsynced& state = Unsynced_State();
        const std::lock_guard guard(state.lock);
        change.shadow = Shadow_Of(state, change.path);
    }
    return change;
}

Change Renames(int from_directory, const char* from, int to_directory, const char* to)
{
    if (!Tracking())
        return {};
    Change change(Change::renamed, Absolute(from_directory, from), Absolute(to_directory, to));
    if (!Inside_Home(change.path) && !Inside_Home(change.to))
        return {};
    const Inside inside;
    struct stat source {
    }, target{};
    if (lstat(change.to.c_str(), &target) == 0 && !S_ISDIR(target.st_mode) &&
        (lstat(change.path.c_str(), &source) != 0 || source.st_ino != target.st_ino)) {
        Unsynced& state = Unsynced_State();
        const std::lock_guard guard(state.lock);
        change.shadow = Shadow_Of(state, change.to);
    }
    return change;
}

Change Syncs(int fd)
{
    Change change;
    if (Tracking()) {
        change.kind = Change::synced;
        change.synced_fd = fd;
    }
    return change;
}

/// mkstemp's file, known by its name only after the call.
Change Makes_Unique(char* pattern)
{
    Change change;
    if (Tracking()) {
        change.kind = Change::created;
        change.pattern = pattern;
    }
    return change;
}

bool Durable(const Unsynced& state, const Entry_Change& change)
{
    return std::ranges::all_of(change.folders, [&](const Inode& folder) {
        const auto synced = state.folder_synced.find(folder);
        return synced != state.folder_synced.end() && synced->second > change.order;
    });
}

void Put_Back(const Unsynced_File& file, std::mt19937& chance, bool in_part)
{
    struct stat status {};
    syscall(SYS_fstat, file.fd, &status);
    const off_t length = in_part && chance() % 2 == 0 ? status.st_size : file.synced_size;
    for (const auto& [block, bytes] : file.synced_blocks)
        if (!in_part || chance() % 2 == 0)
            syscall(SYS_pwrite64, file.fd, bytes.data(), bytes.size(), block * block_size);
    // Blocks that the file did not have at its sync: in part, those lost read as zeros.
    if (in_part)
        for (off_t at = (file.synced_size + block_size - 1) / block_size * block_size; at < length;
             at += block_size)
            if (chance() % 2 == 0) {
                const std::string zeros(static_cast<size_t>(std::min(block_size, length - at)), '\0');
                syscall(SYS_pwrite64, file.fd, zeros.data(), zeros.size(), at);
            }
    syscall(SYS_ftruncate, file.fd, length);
}

void Undo(const Entry_Change& change)
{
    std::error_code ignored;
    switch (change.kind) {
    case Entry_Change::created:
        std::filesystem::remove_all(change.path, ignored);
        break;
    case Entry_Change::removed:
        if (!change.shadow.empty())
            std::rename(change.shadow.c_str(), change.path.c_str());
        break;
    case Entry_Change::removed_folder:
        mkdir(change.path.c_str(), 0755);
        break;
    case Entry_Change::renamed:
        std::rename(change.to.c_str(), change.path.c_str());
        if (!change.shadow.empty())
            std::rename(change.shadow.c_str(), change.to.c_str());
        break;
    }
}

/// Leaves the files and folders as the disk holds them after a power cut; says what it undid.
void Cut_Power(char (&told)[128])
{
    const Inside inside;
    Unsynced& state = Unsynced_State();
    const std::lock_guard guard(state.lock);
    const Cut_Setting setting = Power_Cut();
    std::mt19937 chance(setting.seed);
    for (const auto& [inode, file] : state.files)
        Put_Back(file, chance, setting.cut == Cut::blocks);
    int undone = 0;
    for (auto change = state.changes.rbegin(); change != state.changes.rend(); ++change)
        if (!Durable(state, *change)) {
            Undo(*change);
            ++undone;
        }
    std::snprintf(told, sizeof told, "power cut: %zu files put back, %d entries undone\n", state.files.size(),
                  undone);
}

void Kill_At(long step, const char* side, Call call, const char* path)
{
    char cut[128] = "";
    if (Power_Cut().cut != Cut::none)
        Cut_Power(cut);
    char text[4 * PATH_MAX + 256];
    std::snprintf(text, sizeof text, "%ld %s %s %s\n%s", step, side, call_names[call], path, cut);
    Record(text);
    kill(getpid(), SIGKILL);
}

// ---- Calls that fail ----

/// The call that failed, for the record at the end.
char g_failed[4 * PATH_MAX + 64] = "";

/// How a full disk fails the call, or 0 where it does not.
int Full_Disk_Error(Call call, const char* path)
{
    switch (call) {
    case Write:
    case Writev:
    case Pwrite:
    case Pwritev:
    case Fwrite:
    case Fflush:
    case Fclose:
    case Sendfile:
    case Copy_File_Range:
    case Fallocate:
    case Mkstemp:
    case Rename:
    case Link:
    case Symlink:
        return ENOSPC;
    case Open:
    case Fopen:
    case Mkdir:
        return Exists(path) ? 0 : ENOSPC;
    case Fsync:
    case Fdatasync:
        return EIO;
    default:
        return 0;
    }
}

/// One counted call: the kill before it, if it is the one, and the kill after it. A call on no file of the
/// program folder (`file` null) is no step. It fails, without happening, where TAVIK_FAIL_AT says so or
/// where it links on a disk without links.
class Step {
public:
    Step(Call kind, const char* file) : call(kind), number(file == nullptr || g_inside ? 0 : ++steps)
    {
        if (number == 0)
            return;
        ++steps_by_call[call];
        std::snprintf(path, sizeof path, "%s", file);
        Trace(number, call, path);
        if (number == Number_Setting("TAVIK_KILL_AT") && !Kill_After())
            Kill_At(number, "before", call, path);
        if (call == Link && No_Links())
            error = EPERM;
        else if (number == Number_Setting("TAVIK_FAIL_AT") && (error = Full_Disk_Error(call, path)) != 0)
            std::snprintf(g_failed, sizeof g_failed, "failed %ld %s %s\n", number, call_names[call], path);
        if (error != 0 && g_failed[0] != '\0' && number == Number_Setting("TAVIK_FAIL_AT"))
            Record(g_failed); // in case the run does not end
    }
    ~Step()
    {
        if (number != 0 && number == Number_Setting("TAVIK_KILL_AT") && Kill_After())
            Kill_At(number, "after", call, path);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    bool Counts() const { return number != 0; }
    /// True, with errno set, when the call is to fail rather than happen.
    bool Fails() const
    {
        if (error != 0)
            errno = error;
        return error != 0;
    }

private:
    Call call;
    long number;
    int error = 0;
    char path[4 * PATH_MAX + 8] = "";
};

/// The step of a call on `fd`, where `counts` and its file lies in the program folder.
Step On(Call call, int fd, bool counts = true)
{
    char path[PATH_MAX] = "";
    if (counts)
        Path_Of_Descriptor(fd, path);
    return {call, counts && Under_Home(path) ? path : nullptr};
}

bool Opened_For_Writing(int fd)
{
    const int flags = static_cast<int>(syscall(SYS_fcntl, fd, F_GETFL));
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

/// The step of a call that may write out what `file` holds; a stream open for reading changes nothing.
Step On_Written(Call call, FILE* file)
{
    return On(call, file == nullptr ? -1 : fileno(file), file != nullptr && Opened_For_Writing(fileno(file)));
}

/// The step of a call on one path or two, where `counts` and one of them lies in the program folder.
Step Between(Call call, int directory, const char* path, int second_directory, const char* second,
             bool counts = true)
{
    char first_absolute[2 * PATH_MAX], second_absolute[2 * PATH_MAX];
    Absolute_Path(directory, counts ? path : nullptr, first_absolute);
    Absolute_Path(second_directory, counts ? second : nullptr, second_absolute);
    if (!Under_Home(first_absolute) && !Under_Home(second_absolute))
        return {call, nullptr};
    char both[4 * PATH_MAX + 8];
    if (second == nullptr)
        std::snprintf(both, sizeof both, "%s", first_absolute);
    else
        std::snprintf(both, sizeof both, "%s -> %s", first_absolute, second_absolute);
    return {call, both};
}

Step At(Call call, int directory, const char* path, bool counts = true)
{
    return Between(call, directory, path, AT_FDCWD, nullptr, counts);
}

bool Is_Lock(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
}

bool Creates(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

bool Has_Mode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

bool Opens_For_Change(const char* mode)
{
    return mode != nullptr && (std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr);
}

size_t Total_Length(const iovec* parts, int count)
{
    size_t total = 0;
    for (int part = 0; part < count; ++part)
        total += parts[part].iov_len;
    return total;
}

// What a failing stream call leaves: the stream marked failed, as a write that fails marks it.
size_t Failed_Write(FILE* file)
{
    file->_flags |= _IO_ERR_SEEN;
    return 0;
}

int Failed_Flush(FILE* file)
{
    file->_flags |= _IO_ERR_SEEN;
    return EOF;
}

/// The stream is closed all the same, and what it held back is lost.
int Failed_Close(FILE* file, int (*close)(FILE*))
{
    __fpurge(file);
    close(file);
    errno = ENOSPC;
    return EOF;
}

template <typename Result>
bool Succeeded(Result result)
{
    if constexpr (std::is_pointer_v<Result>)
        return result != nullptr;
    else
        return result >= 0;
}

template <typename Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

struct Total_At_Exit {
    ~Total_At_Exit()
    {
        char text[64 * call_count + sizeof g_failed];
        int length = std::snprintf(text, sizeof text, "%ld\n", steps.load());
        for (int call = 0; call < call_count; ++call)
            if (const long count = steps_by_call[call].load();
                count > 0 && length < static_cast<int>(sizeof text))
                length +=
                    std::snprintf(text + length, sizeof text - length, "%s %ld\n", call_names[call], count);
        if (length < static_cast<int>(sizeof text))
            std::snprintf(text + length, sizeof text - length, "%s", g_failed);
        Record(text);
    }
} total_at_exit;

} // namespace

// The counted calls: result, name, parameters, the arguments passed on, the step that the call makes,
// what it changes as far as a power cut may undo it, and what it gives when it fails.
// clang-format off
#define COUNTED_CALLS(X)                                                                                     \
    X(ssize_t, write, (int fd, const void* data, size_t size), (fd, data, size), On(Write, fd),              \
      Writes(fd, -1, size), -1)                                                                              \
    X(ssize_t, writev, (int fd, const iovec* parts, int count), (fd, parts, count), On(Writev, fd),          \
      Writes(fd, -1, Total_Length(parts, count)), -1)                                                        \
    X(ssize_t, pwrite, (int fd, const void* data, size_t size, off_t at), (fd, data, size, at),              \
      On(Pwrite, fd), Writes(fd, at, size), -1)                                                              \
    X(ssize_t, pwrite64, (int fd, const void* data, size_t size, off64_t at), (fd, data, size, at),          \
      On(Pwrite, fd), Writes(fd, at, size), -1)                                                              \
    X(ssize_t, pwritev, (int fd, const iovec* parts, int count, off_t at), (fd, parts, count, at),           \
      On(Pwritev, fd), Writes(fd, at, Total_Length(parts, count)), -1)                                       \
    X(ssize_t, pwritev64, (int fd, const iovec* parts, int count, off64_t at), (fd, parts, count, at),       \
      On(Pwritev, fd), Writes(fd, at, Total_Length(parts, count)), -1)                                       \
    X(size_t, fwrite, (const void* data, size_t size, size_t count, FILE* file), (data, size, count, file),  \
      On(Fwrite, fileno(file)), Changes_Any(fileno(file)), Failed_Write(file))                               \
    X(int, fflush, (FILE* file), (file), On_Written(Fflush, file), Changes_Any(fileno(file)),                \
      Failed_Flush(file))                                                                                    \
    X(int, fclose, (FILE* file), (file), On_Written(Fclose, file), Changes_Any(fileno(file)),                \
      Failed_Close(file, next))                                                                              \
    X(ssize_t, sendfile, (int out, int in, off_t* at, size_t count), (out, in, at, count),                   \
      On(Sendfile, out), Changes_Any(out), -1)                                                               \
    X(ssize_t, sendfile64, (int out, int in, off64_t* at, size_t count), (out, in, at, count),              \
      On(Sendfile, out), Changes_Any(out), -1)                                                               \
    X(ssize_t, copy_file_range,                                                                              \
      (int in, off64_t* in_at, int out, off64_t* out_at, size_t count, unsigned flags),                      \
      (in, in_at, out, out_at, count, flags), On(Copy_File_Range, out), Changes_Any(out), -1)                \
    X(int, ftruncate, (int fd, off_t length), (fd, length), On(Ftruncate, fd), Resizes(fd, length), -1)      \
    X(int, ftruncate64, (int fd, off64_t length), (fd, length), On(Ftruncate, fd), Resizes(fd, length), -1)  \
    X(int, truncate, (const char* path, off_t length), (path, length), At(Truncate, AT_FDCWD, path),         \
      Resizes_Path(path, length), -1)                                                                        \
    X(int, fallocate, (int fd, int mode, off_t at, off_t length), (fd, mode, at, length), On(Fallocate, fd), \
      Changes_Any(fd), -1)                                                                                   \
    X(int, posix_fallocate, (int fd, off_t at, off_t length), (fd, at, length), On(Fallocate, fd),           \
      Changes_Any(fd), ENOSPC)                                                                               \
    X(int, posix_fallocate64, (int fd, off64_t at, off64_t length), (fd, at, length), On(Fallocate, fd),     \
      Changes_Any(fd), ENOSPC)                                                                               \
    X(int, fsync, (int fd), (fd), On(Fsync, fd), Syncs(fd), -1)                                                \
    X(int, fdatasync, (int fd), (fd), On(Fdatasync, fd), Syncs(fd), -1)                                        \
    X(int, creat, (const char* path, mode_t mode), (path, mode), At(Open, AT_FDCWD, path),                   \
      Opens(AT_FDCWD, path, true, true), -1)                                                                 \
    X(int, creat64, (const char* path, mode_t mode), (path, mode), At(Open, AT_FDCWD, path),                 \
      Opens(AT_FDCWD, path, true, true), -1)                                                                 \
    X(FILE*, fopen, (const char* path, const char* mode), (path, mode),                                      \
      At(Fopen, AT_FDCWD, path, Opens_For_Change(mode)), Opens_Stream(path, mode), nullptr)                  \
    X(FILE*, fopen64, (const char* path, const char* mode), (path, mode),                                    \
      At(Fopen, AT_FDCWD, path, Opens_For_Change(mode)), Opens_Stream(path, mode), nullptr)                  \
    X(int, mkstemp, (char* pattern), (pattern), At(Mkstemp, AT_FDCWD, pattern),                              \
      Makes_Unique(pattern), -1)                                              \
    X(int, mkostemp, (char* pattern, int flags), (pattern, flags), At(Mkstemp, AT_FDCWD, pattern),           \
      Makes_Unique(pattern), -1)                                              \
    X(int, rename, (const char* from, const char* to), (from, to),                                           \
      Between(Rename, AT_FDCWD, from, AT_FDCWD, to), Renames(AT_FDCWD, from, AT_FDCWD, to), -1)              \
    X(int, renameat, (int from_at, const char* from, int to_at, const char* to), (from_at, from, to_at, to), \
      Between(Rename, from_at, from, to_at, to), Renames(from_at, from, to_at, to), -1)                      \
    X(int, renameat2, (int from_at, const char* from, int to_at, const char* to, unsigned flags),           \
      (from_at, from, to_at, to, flags), Between(Rename, from_at, from, to_at, to),                          \
      Renames(from_at, from, to_at, to), -1)                                                                 \
    X(int, link, (const char* from, const char* to), (from, to),                                             \
      Between(Link, AT_FDCWD, from, AT_FDCWD, to), Adds(AT_FDCWD, to), -1)                                   \
    /* An unnamed file gets its name here: only where it goes says whether it counts. */                     \
    X(int, linkat, (int from_at, const char* from, int to_at, const char* to, int flags),                   \
      (from_at, from, to_at, to, flags), At(Link, to_at, to), Adds(to_at, to), -1)                           \
    X(int, symlink, (const char* target, const char* path), (target, path), At(Symlink, AT_FDCWD, path),     \
      Adds(AT_FDCWD, path), -1)                                                                              \
    X(int, unlink, (const char* path), (path), At(Unlink, AT_FDCWD, path), Removes(AT_FDCWD, path), -1)      \
    X(int, unlinkat, (int at, const char* path, int flags), (at, path, flags),                              \
      At((flags & AT_REMOVEDIR) != 0 ? Rmdir : Unlink, at, path), Removes(at, path), -1)                     \
    X(int, remove, (const char* path), (path), At(Remove, AT_FDCWD, path), Removes(AT_FDCWD, path), -1)      \
    X(int, rmdir, (const char* path), (path), At(Rmdir, AT_FDCWD, path), Removes(AT_FDCWD, path), -1)        \
    X(int, mkdir, (const char* path, mode_t mode), (path, mode), At(Mkdir, AT_FDCWD, path),                  \
      Adds(AT_FDCWD, path), -1)                                                                              \
    X(int, mkdirat, (int at, const char* path, mode_t mode), (at, path, mode), At(Mkdir, at, path),          \
      Adds(at, path), -1)                                                                                    \
    X(int, chmod, (const char* path, mode_t mode), (path, mode), At(Chmod, AT_FDCWD, path), Change(), -1)    \
    X(int, fchmod, (int fd, mode_t mode), (fd, mode), On(Chmod, fd), Change(), -1)

// Those whose last argument is optional: `extra`, of its type, read only where `wanted` says it was given.
// The third argument of fcntl is an int or a pointer; both travel in the same register.
#define COUNTED_CALLS_WITH_EXTRA(X)                                                                          \
    X(int, fcntl, (int fd, int command), command, void*, true, (fd, command, extra),                         \
      On(Lock, fd, Is_Lock(command)), Change(), -1)                                                          \
    X(int, fcntl64, (int fd, int command), command, void*, true, (fd, command, extra),                       \
      On(Lock, fd, Is_Lock(command)), Change(), -1)                                                          \
    X(int, open, (const char* path, int flags), flags, mode_t, Has_Mode(flags), (path, flags, extra),        \
      At(Open, AT_FDCWD, path, Creates(flags)),                                                              \
      Opens(AT_FDCWD, path, (flags & O_CREAT) != 0, (flags & O_TRUNC) != 0), -1)                             \
    X(int, open64, (const char* path, int flags), flags, mode_t, Has_Mode(flags), (path, flags, extra),      \
      At(Open, AT_FDCWD, path, Creates(flags)),                                                              \
      Opens(AT_FDCWD, path, (flags & O_CREAT) != 0, (flags & O_TRUNC) != 0), -1)                             \
    X(int, openat, (int at, const char* path, int flags), flags, mode_t, Has_Mode(flags),                   \
      (at, path, flags, extra), At(Open, at, path, Creates(flags)),                                          \
      Opens(at, path, (flags & O_CREAT) != 0, (flags & O_TRUNC) != 0), -1)                                   \
    X(int, openat64, (int at, const char* path, int flags), flags, mode_t, Has_Mode(flags),                 \
      (at, path, flags, extra), At(Open, at, path, Creates(flags)),                                          \
      Opens(at, path, (flags & O_CREAT) != 0, (flags & O_TRUNC) != 0), -1)
// clang-format on

#define PARAMETERS(...) __VA_ARGS__

/// The descriptor that an open gives, for the tracking of a new file.
template <typename Result>
int Descriptor_Of(Result result)
{
    if constexpr (std::is_same_v<Result, int>)
        return result;
    else
        return -1;
}

#define COUNTED_CALL(result, arguments, step, change, failure)                                               \
    const Step counted = step;                                                                               \
    if (counted.Fails())                                                                                     \
        return failure;                                                                                      \
    Change tracked = counted.Counts() ? change : Change();                                                   \
    result const done = next arguments;                                                                      \
    tracked.After(Succeeded(done), Descriptor_Of(done));                                                     \
    return done;

#define DEFINE_COUNTED(result, name, parameters, arguments, step, change, failure)                           \
    result name parameters                                                                                   \
    {                                                                                                        \
        static auto* const next = Next<decltype(name)>(#name);                                               \
        COUNTED_CALL(result, arguments, step, change, failure)                                               \
    }

#define DEFINE_COUNTED_WITH_EXTRA(result, name, parameters, last, type, wanted, arguments, step, change,     \
                                  failure)                                                                   \
    result name(PARAMETERS parameters, ...)                                                                  \
    {                                                                                                        \
        static auto* const next = Next<decltype(name)>(#name);                                               \
        type extra{};                                                                                        \
        if (wanted) {                                                                                        \
            va_list rest;                                                                                    \
            va_start(rest, last);                                                                            \
            extra = va_arg(rest, type);                                                                      \
            va_end(rest);                                                                                    \
        }                                                                                                    \
        COUNTED_CALL(result, arguments, step, change, failure)                                               \
    }

#define CALL_NAME(result, name, ...) #name,

extern "C" {

COUNTED_CALLS(DEFINE_COUNTED)
COUNTED_CALLS_WITH_EXTRA(DEFINE_COUNTED_WITH_EXTRA)

/// For the tests: the functions that this library counts, and the kinds of call that its records name.
extern const char* const tavik_counted_functions[];
const char* const tavik_counted_functions[] = {COUNTED_CALLS(CALL_NAME)
                                                   COUNTED_CALLS_WITH_EXTRA(CALL_NAME) nullptr};
extern const char* const tavik_call_kinds[];
const char* const tavik_call_kinds[] = {CALL_KINDS(KIND_NAME) nullptr};

} // extern "C"
