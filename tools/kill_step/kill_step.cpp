// Loaded with LD_PRELOAD, counts the calls of its process that change files under the program folder
// (TAVIK_HOME): writes, truncations, syncs, SQLite's locks, creations, renames, links and removals.
//
// TAVIK_KILL_AT=N     stops the process with SIGKILL just before call N runs; with TAVIK_KILL_AFTER=1,
//                     just after it returns.
// TAVIK_KILL_COUNT=F  writes to F the total of a run that ends, then a line for each kind of call; or, for
//                     a run that is stopped, "N before|after CALL PATH".
// TAVIK_KILL_TRACE=F  adds to F a line "N CALL PATH" for every call that counts.
//
// Whether a call counts is decided before it runs, so a removal counts although its path is gone after.
// Calls that only read, and calls on files elsewhere (pipes, the terminal, /tmp), do not count.

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

enum Call {
    Write,
    Writev,
    Pwrite,
    Pwritev,
    Fwrite,
    Fflush,
    Fclose,
    Sendfile,
    Copy_File_Range,
    Ftruncate,
    Truncate,
    Fallocate,
    Fsync,
    Fdatasync,
    Lock,
    Open,
    Fopen,
    Mkstemp,
    Rename,
    Link,
    Symlink,
    Unlink,
    Remove,
    Rmdir,
    Mkdir,
    Chmod,
    call_count
};

constexpr std::array<const char*, call_count> call_names{
    "write",           "writev",    "pwrite",   "pwritev",   "fwrite",  "fflush",    "fclose", "sendfile",
    "copy_file_range", "ftruncate", "truncate", "fallocate", "fsync",   "fdatasync", "lock",   "open",
    "fopen",           "mkstemp",   "rename",   "link",      "symlink", "unlink",    "remove", "rmdir",
    "mkdir",           "chmod"};

std::atomic<long> steps{0};
std::array<std::atomic<long>, call_count> steps_by_call{};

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

void Kill_At(long step, const char* side, Call call, const char* path)
{
    char text[4 * PATH_MAX + 64];
    std::snprintf(text, sizeof text, "%ld %s %s %s\n", step, side, call_names[call], path);
    Record(text);
    kill(getpid(), SIGKILL);
}

long Kill_Step()
{
    const char* value = std::getenv("TAVIK_KILL_AT");
    return value == nullptr ? 0 : std::atol(value);
}

bool Kill_After()
{
    const char* value = std::getenv("TAVIK_KILL_AFTER");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

/// One counted call: the kill before it, if it is the one, and the kill after it.
class Step {
public:
    Step(Call kind, const char* file) : call(kind), number(++steps)
    {
        ++steps_by_call[call];
        std::snprintf(path, sizeof path, "%s", file);
        Trace(number, call, path);
        if (number == Kill_Step() && !Kill_After())
            Kill_At(number, "before", call, path);
    }
    ~Step()
    {
        if (number == Kill_Step() && Kill_After())
            Kill_At(number, "after", call, path);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    Call call;
    long number;
    char path[4 * PATH_MAX + 8];
};

/// The counted step of a call on `fd`, if its file lies in the program folder.
struct Descriptor_Step {
    Descriptor_Step(Call call, int fd)
    {
        char path[PATH_MAX];
        Path_Of_Descriptor(fd, path);
        if (Under_Home(path))
            step.emplace(call, path);
    }
    std::optional<Step> step;
};

/// The counted step of a call on paths, if one of them lies in the program folder.
struct Path_Step {
    Path_Step(Call call, int directory, const char* path, int second_directory = AT_FDCWD,
              const char* second = nullptr)
    {
        char first_absolute[2 * PATH_MAX], second_absolute[2 * PATH_MAX];
        Absolute_Path(directory, path, first_absolute);
        Absolute_Path(second_directory, second, second_absolute);
        if (!Under_Home(first_absolute) && !Under_Home(second_absolute))
            return;
        char both[4 * PATH_MAX + 8];
        if (second == nullptr)
            std::snprintf(both, sizeof both, "%s", first_absolute);
        else
            std::snprintf(both, sizeof both, "%s -> %s", first_absolute, second_absolute);
        step.emplace(call, both);
    }
    std::optional<Step> step;
};

bool Opened_For_Writing(int fd)
{
    const int flags = static_cast<int>(syscall(SYS_fcntl, fd, F_GETFL));
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

bool Is_Lock(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
}

bool Creates(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

bool Opens_For_Change(const char* mode)
{
    return mode != nullptr && (std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr);
}

template <typename Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

#define NEXT(name) static auto* const next = Next<decltype(name)>(#name)

struct Total_At_Exit {
    ~Total_At_Exit()
    {
        char text[64 * call_count];
        int length = std::snprintf(text, sizeof text, "%ld\n", steps.load());
        for (int call = 0; call < call_count; ++call)
            if (const long count = steps_by_call[call].load();
                count > 0 && length < static_cast<int>(sizeof text))
                length +=
                    std::snprintf(text + length, sizeof text - length, "%s %ld\n", call_names[call], count);
        Record(text);
    }
} total_at_exit;

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    NEXT(write);
    const Descriptor_Step step(Write, fd);
    return next(fd, data, size);
}

ssize_t writev(int fd, const iovec* parts, int count)
{
    NEXT(writev);
    const Descriptor_Step step(Writev, fd);
    return next(fd, parts, count);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    NEXT(pwrite);
    const Descriptor_Step step(Pwrite, fd);
    return next(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset)
{
    NEXT(pwrite64);
    const Descriptor_Step step(Pwrite, fd);
    return next(fd, data, size, offset);
}

ssize_t pwritev(int fd, const iovec* parts, int count, off_t offset)
{
    NEXT(pwritev);
    const Descriptor_Step step(Pwritev, fd);
    return next(fd, parts, count, offset);
}

ssize_t pwritev64(int fd, const iovec* parts, int count, off64_t offset)
{
    NEXT(pwritev64);
    const Descriptor_Step step(Pwritev, fd);
    return next(fd, parts, count, offset);
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* file)
{
    NEXT(fwrite);
    const Descriptor_Step step(Fwrite, fileno(file));
    return next(data, size, count, file);
}

int fflush(FILE* file)
{
    NEXT(fflush);
    if (file == nullptr || !Opened_For_Writing(fileno(file)))
        return next(file);
    const Descriptor_Step step(Fflush, fileno(file));
    return next(file);
}

int fclose(FILE* file)
{
    NEXT(fclose);
    if (!Opened_For_Writing(fileno(file)))
        return next(file);
    const Descriptor_Step step(Fclose, fileno(file));
    return next(file);
}

ssize_t sendfile(int out, int in, off_t* offset, size_t count)
{
    NEXT(sendfile);
    const Descriptor_Step step(Sendfile, out);
    return next(out, in, offset, count);
}

ssize_t sendfile64(int out, int in, off64_t* offset, size_t count)
{
    NEXT(sendfile64);
    const Descriptor_Step step(Sendfile, out);
    return next(out, in, offset, count);
}

ssize_t copy_file_range(int in, off64_t* in_offset, int out, off64_t* out_offset, size_t count,
                        unsigned flags)
{
    NEXT(copy_file_range);
    const Descriptor_Step step(Copy_File_Range, out);
    return next(in, in_offset, out, out_offset, count, flags);
}

int ftruncate(int fd, off_t length)
{
    NEXT(ftruncate);
    const Descriptor_Step step(Ftruncate, fd);
    return next(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    NEXT(ftruncate64);
    const Descriptor_Step step(Ftruncate, fd);
    return next(fd, length);
}

int truncate(const char* path, off_t length)
{
    NEXT(truncate);
    const Path_Step step(Truncate, AT_FDCWD, path);
    return next(path, length);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    NEXT(fallocate);
    const Descriptor_Step step(Fallocate, fd);
    return next(fd, mode, offset, length);
}

int posix_fallocate(int fd, off_t offset, off_t length)
{
    NEXT(posix_fallocate);
    const Descriptor_Step step(Fallocate, fd);
    return next(fd, offset, length);
}

int posix_fallocate64(int fd, off64_t offset, off64_t length)
{
    NEXT(posix_fallocate64);
    const Descriptor_Step step(Fallocate, fd);
    return next(fd, offset, length);
}

int fsync(int fd)
{
    NEXT(fsync);
    const Descriptor_Step step(Fsync, fd);
    return next(fd);
}

int fdatasync(int fd)
{
    NEXT(fdatasync);
    const Descriptor_Step step(Fdatasync, fd);
    return next(fd);
}

// The third argument is an int or a pointer; both travel in the same register.
int fcntl(int fd, int command, ...)
{
    NEXT(fcntl);
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (!Is_Lock(command))
        return next(fd, command, argument);
    const Descriptor_Step step(Lock, fd);
    return next(fd, command, argument);
}

int fcntl64(int fd, int command, ...)
{
    NEXT(fcntl64);
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (!Is_Lock(command))
        return next(fd, command, argument);
    const Descriptor_Step step(Lock, fd);
    return next(fd, command, argument);
}

#define OPEN_MODE(flags)                                                                                     \
    mode_t mode = 0;                                                                                         \
    if (((flags)&O_CREAT) != 0 || ((flags)&O_TMPFILE) == O_TMPFILE) {                                        \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        mode = va_arg(arguments, mode_t);                                                                    \
        va_end(arguments);                                                                                   \
    }

int open(const char* path, int flags, ...)
{
    NEXT(open);
    OPEN_MODE(flags);
    if (!Creates(flags))
        return next(path, flags, mode);
    const Path_Step step(Open, AT_FDCWD, path);
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    NEXT(open64);
    OPEN_MODE(flags);
    if (!Creates(flags))
        return next(path, flags, mode);
    const Path_Step step(Open, AT_FDCWD, path);
    return next(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    NEXT(openat);
    OPEN_MODE(flags);
    if (!Creates(flags))
        return next(directory, path, flags, mode);
    const Path_Step step(Open, directory, path);
    return next(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...)
{
    NEXT(openat64);
    OPEN_MODE(flags);
    if (!Creates(flags))
        return next(directory, path, flags, mode);
    const Path_Step step(Open, directory, path);
    return next(directory, path, flags, mode);
}

int creat(const char* path, mode_t mode)
{
    NEXT(creat);
    const Path_Step step(Open, AT_FDCWD, path);
    return next(path, mode);
}

int creat64(const char* path, mode_t mode)
{
    NEXT(creat64);
    const Path_Step step(Open, AT_FDCWD, path);
    return next(path, mode);
}

FILE* fopen(const char* path, const char* mode)
{
    NEXT(fopen);
    if (!Opens_For_Change(mode))
        return next(path, mode);
    const Path_Step step(Fopen, AT_FDCWD, path);
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    NEXT(fopen64);
    if (!Opens_For_Change(mode))
        return next(path, mode);
    const Path_Step step(Fopen, AT_FDCWD, path);
    return next(path, mode);
}

int mkstemp(char* pattern)
{
    NEXT(mkstemp);
    const Path_Step step(Mkstemp, AT_FDCWD, pattern);
    return next(pattern);
}

int mkostemp(char* pattern, int flags)
{
    NEXT(mkostemp);
    const Path_Step step(Mkstemp, AT_FDCWD, pattern);
    return next(pattern, flags);
}

int rename(const char* from, const char* to)
{
    NEXT(rename);
    const Path_Step step(Rename, AT_FDCWD, from, AT_FDCWD, to);
    return next(from, to);
}

int renameat(int from_directory, const char* from, int to_directory, const char* to)
{
    NEXT(renameat);
    const Path_Step step(Rename, from_directory, from, to_directory, to);
    return next(from_directory, from, to_directory, to);
}

int renameat2(int from_directory, const char* from, int to_directory, const char* to, unsigned flags)
{
    NEXT(renameat2);
    const Path_Step step(Rename, from_directory, from, to_directory, to);
    return next(from_directory, from, to_directory, to, flags);
}

int link(const char* from, const char* to)
{
    NEXT(link);
    const Path_Step step(Link, AT_FDCWD, from, AT_FDCWD, to);
    return next(from, to);
}

int linkat(int from_directory, const char* from, int to_directory, const char* to, int flags)
{
    NEXT(linkat);
    // An unnamed file gets its name here: only where it goes says whether it counts.
    const Path_Step step(Link, to_directory, to);
    return next(from_directory, from, to_directory, to, flags);
}

int symlink(const char* target, const char* path)
{
    NEXT(symlink);
    const Path_Step step(Symlink, AT_FDCWD, path);
    return next(target, path);
}

int unlink(const char* path)
{
    NEXT(unlink);
    const Path_Step step(Unlink, AT_FDCWD, path);
    return next(path);
}

int unlinkat(int directory, const char* path, int flags)
{
    NEXT(unlinkat);
    const Path_Step step((flags & AT_REMOVEDIR) != 0 ? Rmdir : Unlink, directory, path);
    return next(directory, path, flags);
}

int remove(const char* path)
{
    NEXT(remove);
    const Path_Step step(Remove, AT_FDCWD, path);
    return next(path);
}

int rmdir(const char* path)
{
    NEXT(rmdir);
    const Path_Step step(Rmdir, AT_FDCWD, path);
    return next(path);
}

int mkdir(const char* path, mode_t mode)
{
    NEXT(mkdir);
    const Path_Step step(Mkdir, AT_FDCWD, path);
    return next(path, mode);
}

int mkdirat(int directory, const char* path, mode_t mode)
{
    NEXT(mkdirat);
    const Path_Step step(Mkdir, directory, path);
    return next(directory, path, mode);
}

int chmod(const char* path, mode_t mode)
{
    NEXT(chmod);
    const Path_Step step(Chmod, AT_FDCWD, path);
    return next(path, mode);
}

int fchmod(int fd, mode_t mode)
{
    NEXT(fchmod);
    const Descriptor_Step step(Chmod, fd);
    return next(fd, mode);
}

} // extern "C"
