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
//
// Every counted function is one entry of COUNTED_CALLS (or, with an optional last argument,
// COUNTED_CALLS_WITH_EXTRA); tests/tools/kill_step_test.cpp makes each of them.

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
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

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

/// One counted call: the kill before it, if it is the one, and the kill after it. A call on no file of the
/// program folder (`file` null) is no step.
class Step {
public:
    Step(Call kind, const char* file) : call(kind), number(file == nullptr ? 0 : ++steps)
    {
        if (number == 0)
            return;
        ++steps_by_call[call];
        std::snprintf(path, sizeof path, "%s", file);
        Trace(number, call, path);
        if (number == Kill_Step() && !Kill_After())
            Kill_At(number, "before", call, path);
    }
    ~Step()
    {
        if (number != 0 && number == Kill_Step() && Kill_After())
            Kill_At(number, "after", call, path);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    Call call;
    long number;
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

template <typename Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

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

// The counted calls: result, name, parameters, the arguments passed on, and the step that the call makes.
// clang-format off
#define COUNTED_CALLS(X)                                                                                     \
    X(ssize_t, write, (int fd, const void* data, size_t size), (fd, data, size), On(Write, fd))              \
    X(ssize_t, writev, (int fd, const iovec* parts, int count), (fd, parts, count), On(Writev, fd))          \
    X(ssize_t, pwrite, (int fd, const void* data, size_t size, off_t at), (fd, data, size, at),              \
      On(Pwrite, fd))                                                                                        \
    X(ssize_t, pwrite64, (int fd, const void* data, size_t size, off64_t at), (fd, data, size, at),          \
      On(Pwrite, fd))                                                                                        \
    X(ssize_t, pwritev, (int fd, const iovec* parts, int count, off_t at), (fd, parts, count, at),           \
      On(Pwritev, fd))                                                                                       \
    X(ssize_t, pwritev64, (int fd, const iovec* parts, int count, off64_t at), (fd, parts, count, at),       \
      On(Pwritev, fd))                                                                                       \
    X(size_t, fwrite, (const void* data, size_t size, size_t count, FILE* file), (data, size, count, file),  \
      On(Fwrite, fileno(file)))                                                                              \
    X(int, fflush, (FILE* file), (file), On_Written(Fflush, file))                                           \
    X(int, fclose, (FILE* file), (file), On_Written(Fclose, file))                                           \
    X(ssize_t, sendfile, (int out, int in, off_t* at, size_t count), (out, in, at, count),                   \
      On(Sendfile, out))                                                                                     \
    X(ssize_t, sendfile64, (int out, int in, off64_t* at, size_t count), (out, in, at, count),              \
      On(Sendfile, out))                                                                                     \
    X(ssize_t, copy_file_range,                                                                              \
      (int in, off64_t* in_at, int out, off64_t* out_at, size_t count, unsigned flags),                      \
      (in, in_at, out, out_at, count, flags), On(Copy_File_Range, out))                                      \
    X(int, ftruncate, (int fd, off_t length), (fd, length), On(Ftruncate, fd))                               \
    X(int, ftruncate64, (int fd, off64_t length), (fd, length), On(Ftruncate, fd))                           \
    X(int, truncate, (const char* path, off_t length), (path, length), At(Truncate, AT_FDCWD, path))         \
    X(int, fallocate, (int fd, int mode, off_t at, off_t length), (fd, mode, at, length), On(Fallocate, fd)) \
    X(int, posix_fallocate, (int fd, off_t at, off_t length), (fd, at, length), On(Fallocate, fd))           \
    X(int, posix_fallocate64, (int fd, off64_t at, off64_t length), (fd, at, length), On(Fallocate, fd))     \
    X(int, fsync, (int fd), (fd), On(Fsync, fd))                                                             \
    X(int, fdatasync, (int fd), (fd), On(Fdatasync, fd))                                                     \
    X(int, creat, (const char* path, mode_t mode), (path, mode), At(Open, AT_FDCWD, path))                   \
    X(int, creat64, (const char* path, mode_t mode), (path, mode), At(Open, AT_FDCWD, path))                 \
    X(FILE*, fopen, (const char* path, const char* mode), (path, mode),                                      \
      At(Fopen, AT_FDCWD, path, Opens_For_Change(mode)))                                                     \
    X(FILE*, fopen64, (const char* path, const char* mode), (path, mode),                                    \
      At(Fopen, AT_FDCWD, path, Opens_For_Change(mode)))                                                     \
    X(int, mkstemp, (char* pattern), (pattern), At(Mkstemp, AT_FDCWD, pattern))                              \
    X(int, mkostemp, (char* pattern, int flags), (pattern, flags), At(Mkstemp, AT_FDCWD, pattern))           \
    X(int, rename, (const char* from, const char* to), (from, to),                                           \
      Between(Rename, AT_FDCWD, from, AT_FDCWD, to))                                                         \
    X(int, renameat, (int from_at, const char* from, int to_at, const char* to), (from_at, from, to_at, to), \
      Between(Rename, from_at, from, to_at, to))                                                             \
    X(int, renameat2, (int from_at, const char* from, int to_at, const char* to, unsigned flags),           \
      (from_at, from, to_at, to, flags), Between(Rename, from_at, from, to_at, to))                          \
    X(int, link, (const char* from, const char* to), (from, to),                                             \
      Between(Link, AT_FDCWD, from, AT_FDCWD, to))                                                           \
    /* An unnamed file gets its name here: only where it goes says whether it counts. */                     \
    X(int, linkat, (int from_at, const char* from, int to_at, const char* to, int flags),                   \
      (from_at, from, to_at, to, flags), At(Link, to_at, to))                                                \
    X(int, symlink, (const char* target, const char* path), (target, path), At(Symlink, AT_FDCWD, path))     \
    X(int, unlink, (const char* path), (path), At(Unlink, AT_FDCWD, path))                                   \
    X(int, unlinkat, (int at, const char* path, int flags), (at, path, flags),                              \
      At((flags & AT_REMOVEDIR) != 0 ? Rmdir : Unlink, at, path))                                            \
    X(int, remove, (const char* path), (path), At(Remove, AT_FDCWD, path))                                   \
    X(int, rmdir, (const char* path), (path), At(Rmdir, AT_FDCWD, path))                                     \
    X(int, mkdir, (const char* path, mode_t mode), (path, mode), At(Mkdir, AT_FDCWD, path))                  \
    X(int, mkdirat, (int at, const char* path, mode_t mode), (at, path, mode), At(Mkdir, at, path))          \
    X(int, chmod, (const char* path, mode_t mode), (path, mode), At(Chmod, AT_FDCWD, path))                  \
    X(int, fchmod, (int fd, mode_t mode), (fd, mode), On(Chmod, fd))

// Those whose last argument is optional: `extra`, of its type, read only where `wanted` says it was given.
// The third argument of fcntl is an int or a pointer; both travel in the same register.
#define COUNTED_CALLS_WITH_EXTRA(X)                                                                          \
    X(int, fcntl, (int fd, int command), command, void*, true, (fd, command, extra),                         \
      On(Lock, fd, Is_Lock(command)))                                                                        \
    X(int, fcntl64, (int fd, int command), command, void*, true, (fd, command, extra),                       \
      On(Lock, fd, Is_Lock(command)))                                                                        \
    X(int, open, (const char* path, int flags), flags, mode_t, Has_Mode(flags), (path, flags, extra),        \
      At(Open, AT_FDCWD, path, Creates(flags)))                                                              \
    X(int, open64, (const char* path, int flags), flags, mode_t, Has_Mode(flags), (path, flags, extra),      \
      At(Open, AT_FDCWD, path, Creates(flags)))                                                              \
    X(int, openat, (int at, const char* path, int flags), flags, mode_t, Has_Mode(flags),                   \
      (at, path, flags, extra), At(Open, at, path, Creates(flags)))                                          \
    X(int, openat64, (int at, const char* path, int flags), flags, mode_t, Has_Mode(flags),                 \
      (at, path, flags, extra), At(Open, at, path, Creates(flags)))
// clang-format on

#define PARAMETERS(...) __VA_ARGS__

#define DEFINE_COUNTED(result, name, parameters, arguments, step)                                            \
    result name parameters                                                                                   \
    {                                                                                                        \
        static auto* const next = Next<decltype(name)>(#name);                                               \
        const Step counted = step;                                                                           \
        return next arguments;                                                                               \
    }

#define DEFINE_COUNTED_WITH_EXTRA(result, name, parameters, last, type, wanted, arguments, step)             \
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
        const Step counted = step;                                                                           \
        return next arguments;                                                                               \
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
