#pragma once

#include <QLockFile>
#include <memory>

namespace tavik {

class frm_Splash;

/// The program between start-up and exit: its folder, its global objects and its database.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { Release_Globals(); }

    /// Gets as far as the login prompt. False, after telling the user why, when it cannot.
    bool Start(frm_Splash& login);

private:
    /// True when the last run here did not end but was stopped.
    bool Lock_Program_Folder();
    void Release_Globals();

    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tavik
