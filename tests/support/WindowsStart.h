#pragma once

// Starting a program from a Windows test (include after <windows.h>).

#include <chrono>
#include <string>
#include <thread>

namespace testsupport {

// CreateProcessW, tried up to five times. Under wine, with other suites starting and killing
// processes beside this one, a start can fail once for no reason of the program's; a program
// that cannot be started at all still fails every try. False with the last error in `error`
// when no try started it.
inline bool StartProcess(const std::wstring& program, std::wstring& commandLine, STARTUPINFOW& startup,
                         PROCESS_INFORMATION& process, DWORD& error) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
        if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                           &startup, &process)) {
            error = 0;
            return true;
        }
        error = GetLastError();
    }
    return false;
}

}  // namespace testsupport
