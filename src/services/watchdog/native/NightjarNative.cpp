/*
 * Catches fatal signals and hang signals in the running process. InstallUncaughtExceptionHandler
 * prepares the crash state and hooks the signals, and SetUncaughtExceptionHandler then says
 * whether to report. On a fault CrashHandler either writes a JSON report, may call the restart
 * callback and ends the process, or passes the signal to the handler it replaced. The hang half
 * starts through HangCallback: a SIGQUIT wakes a thread that sends the signal on and calls the
 * platform's logging. A handler can interrupt any instruction, so it relies on state prepared
 * beforehand.
 */
#include "services/watchdog/native/NightjarNative.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "sdk/watchdog/WatcherClass.h"
#include "services/watchdog/native/ProcessMaps.h"
#include "services/watchdog/native/SignalSafeWriter.h"

namespace nightjar {

namespace {

constexpr int kFatalSignals[] = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};
constexpr size_t kAltStackSize = 16384;
constexpr int kVariants = 2;
// A later fatal signal on another thread waits this long for the first handler to end the process.
constexpr int kLaterSignalWaitMs = 5000;

const char* SignalName(int signal) {
    switch (signal) {
        case SIGILL:
            return "ILL";
        case SIGTRAP:
            return "TRAP";
        case SIGABRT:
            return "ABRT";
        case SIGBUS:
            return "BUS";
        case SIGFPE:
            return "FPE";
        case SIGSEGV:
            return "SEGV";
        default:
            return "?";
    }
}

// Everything the handlers read lives here, set up before any handler can run; nothing is freed.
struct CrashState {
    bool installedOnce = false;
    char path[4096] = {};
    char version[256] = {};
    NightjarCrashCallback callback = nullptr;
    int32_t signalSwitch = 0;
    struct sigaction previous[kVariants][65] = {};
    std::atomic<bool> reporting{false};
    std::atomic<int32_t> exitValue{0};
    std::atomic<int32_t> stackDepth{0};
    std::atomic<int32_t> retryCount{0};
    std::atomic<bool> onExit{false};
    std::atomic<int> handlerCount{0};
    std::atomic<pid_t> handlingThread{0};
    ProcessMaps maps;
};

// Never destroyed, so a fault while the process is closing still finds it. The first call has to
// come from outside a handler, as the install does, because creating the state allocates.
CrashState& Crash() {
    static CrashState* state = new CrashState();
    return *state;
}

struct HangState {
    std::mutex lock;
    std::atomic<int32_t> mode{0};
    bool started = false;
    const watchdog_platform::WatcherClass* watcherClass = nullptr;
    std::atomic<pid_t> catcherProcess{-1};
    std::atomic<pid_t> catcherThread{-1};
    sem_t wakeUp;
    bool semaphoreUsable = false;
    std::atomic<bool> wakeUpFlag{false};
};

HangState& Hang() {
    static HangState* state = new HangState();
    return *state;
}

pid_t ThreadId() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

void CopyText(char* out, size_t capacity, const char* text) {
    size_t used = 0;
    if (text)
        for (; text[used] && used + 1 < capacity; ++used)
            out[used] = text[used];
    out[used] = '\0';
}

// "/proc/<number><suffix>" without stdio, so that a signal handler may form it.
void ProcPath(char* out, size_t capacity, int number, const char* suffix) {
    char digits[12];
    int count = 0;
    unsigned value = static_cast<unsigned>(number);
    // Digits come out lowest first and are copied back to front below: 407 is collected as 7, 0,
    // 4. The do loop gives 0 its one digit.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value && count < 11);
    size_t used = 0;
    for (const char* head = "/proc/"; *head && used + 1 < capacity; ++head)
        out[used++] = *head;
    while (count && used + 1 < capacity)
        out[used++] = digits[--count];
    for (; *suffix && used + 1 < capacity; ++suffix)
        out[used++] = *suffix;
    out[used] = '\0';
}

// The thread's name from /proc/<tid>/comm, at most 63 bytes, without its line feed; "UNKNOWN" when unread.
void ThreadName(char* out, size_t capacity) {
    char path[64];
    ProcPath(path, sizeof path, ThreadId(), "/comm");
    ssize_t got = -1;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        got = read(fd, out, capacity > 64 ? 63 : capacity - 1);
        close(fd);
    }
    if (got < 0) got = 0;
    if (got > 0 && out[got - 1] == '\n') --got;
    out[got] = '\0';
    if (got == 0) CopyText(out, capacity, "UNKNOWN");
}

struct Walk {
    SignalSafeWriter* writer;
    uintptr_t faultPc;
    int maxFrames;
    int frames = 0;
    bool found = false;
    // Limits a report to one new reading of the maps, for a library loaded since they were last
    // read.
    bool rereadMaps = false;
    uintptr_t lastPc = 0;
    uintptr_t lastSp = 0;
};

// Writes one frame; false when the pc lies outside every mapped file.
bool WriteFrame(Walk& walk, uintptr_t pc) {
    CrashState& crash = Crash();
    const MappedFile* file = crash.maps.Find(pc);
    if (!file && !walk.rereadMaps) {
        walk.rereadMaps = true;
        crash.maps.Read();
        file = crash.maps.Find(pc);
    }
    if (!file) return false;
    SignalSafeWriter& out = *walk.writer;
    out.Raw(walk.frames == 0 ? " {\"func\":\"#" : ",{\"func\":\"#");
    out.Decimal(walk.frames, 2);
    out.Raw(" pc 0x");
    // Turns the address into a place in the file: pc 0x12345 in a mapping that starts at 0x10000
    // with file offset 0x1000 gives 0x3345, which stays the same wherever the library is loaded.
    out.Hex((pc - file->start + file->offset) & 0xffffffffu);
    out.Char(' ');
    out.Escaped(file->path);
    out.Raw("\"}");
    ++walk.frames;
    return true;
}

// The unwinder calls this for each frame; _URC_NO_REASON asks for the next one, and
// _URC_END_OF_STACK ends the walk. A frame equal to the one before means no progress, so it ends
// the walk instead of repeating up to the limit.
_Unwind_Reason_Code OnFrame(struct _Unwind_Context* context, void* argument) {
    Walk& walk = *static_cast<Walk*>(argument);
    int beforeInstruction = 0;
    const uintptr_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
    const uintptr_t sp = _Unwind_GetCFA(context);
    // The handler's own frames and the kernel's signal frame come first; the walk starts at the fault.
    if (!walk.found) {
        if (ip != walk.faultPc) return _URC_NO_REASON;
        walk.found = true;
    } else if (ip == walk.lastPc && sp == walk.lastSp) {
        return _URC_END_OF_STACK;
    }
    walk.lastPc = ip;
    walk.lastSp = sp;
    // A caller's pc is its return address; the call itself lies one byte before.
    const uintptr_t pc = (walk.frames == 0 || beforeInstruction) ? ip : ip - 1;
    if (ip == 0 || !WriteFrame(walk, pc)) return _URC_END_OF_STACK;
    return walk.frames >= walk.maxFrames ? _URC_END_OF_STACK : _URC_NO_REASON;
}

uintptr_t FaultPc(void* context) {
#if defined(__x86_64__)
    return static_cast<uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#else
#error "the watchdog's crash handler reads the program counter of x86-64 only"
#endif
}

void WriteReport(int fd, int signal, uintptr_t faultPc) {
    CrashState& crash = Crash();
    SignalSafeWriter out(fd);
    out.Raw("{\"title\":\"UException Report\",\"ver\":\"");
    out.Escaped(crash.version);
    // The "X" values here and under "cpu" are filled in by ANRNightjar::LogMsg, which looks for
    // exactly this spelling, so a change has to be made in both places.
    out.Raw("\",\"device\":\"X\",");
    if (crash.onExit) out.Raw("\"onexit\":true,");
    out.Raw("\"retry\":");
    out.Decimal(crash.retryCount);
    out.Raw(",\"cpu\":\"X\",\"type\":\"");
    out.Raw(SignalName(signal));
    out.Raw("\",\"name\":\"");
    char name[64];
    ThreadName(name, sizeof name);
    out.Escaped(name);
    out.Raw("\",\"callstack\":[");
    const int32_t depth = crash.stackDepth;
    Walk walk{&out, faultPc, depth < 1 ? 1 : depth};
    // With no fault address there is nothing to wait for, so recording starts with the first frame
    // the unwinder gives.
    walk.found = faultPc == 0;
    _Unwind_Backtrace(OnFrame, &walk);
    // An unwinder that cannot pass the signal frame still names where the fault was.
    if (walk.frames == 0 && faultPc) WriteFrame(walk, faultPc);
    out.Raw("]}");
    out.Flush();
}

}  // namespace

// The report replaces any file at the path.
void WriteCrashReport(const char* path, int signal, uintptr_t faultPc) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteReport(fd, signal, faultPc);
    close(fd);
}

namespace {

void PassOn(int signal, siginfo_t* info, void* context, const struct sigaction& previous) {
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler == SIG_IGN) return;
    if (previous.sa_handler == SIG_DFL) {
        struct sigaction restore = {};
        restore.sa_handler = SIG_DFL;
        sigemptyset(&restore.sa_mask);
        // The signal is blocked while its handler runs, so the one raised next arrives after the
        // return and meets the default action, which ends the process.
        sigaction(signal, &restore, nullptr);
        raise(signal);
        return;
    }
    previous.sa_handler(signal);
}

// The first handler is ending the process: a later fault on another thread waits for it rather than fault
// again at once; a fault of the handler's own thread ends the process now.
[[noreturn]] void AwaitTheFirstHandler() {
    if (Crash().handlingThread == ThreadId()) _exit(1);
    struct timespec pause = {0, 10 * 1000 * 1000};
    for (int waited = 0; waited < kLaterSignalWaitMs; waited += 10)
        nanosleep(&pause, nullptr);
    _exit(1);
}

// Runs on the faulting thread. The count decides which thread reports: the first gets 1 and goes
// on, another waits in AwaitTheFirstHandler.
void CrashHandler(int signal, siginfo_t* info, void* context, int variant) {
    CrashState& crash = Crash();
    const int count = crash.handlerCount.fetch_add(1) + 1;
    if (count > 1) AwaitTheFirstHandler();
    crash.handlingThread = ThreadId();
    if (!crash.reporting) {
        // Not handled here: what this handler replaced (perhaps the other variant) starts afresh.
        crash.handlingThread = 0;
        // Without this the other variant, called through PassOn, would count 2 and take itself for
        // a later fault.
        crash.handlerCount.fetch_sub(1);
        if (signal > 0 && signal < 65) PassOn(signal, info, context, crash.previous[variant][signal]);
        return;
    }
    WriteCrashReport(crash.path, signal, FaultPc(context));
    // Restarts only with budget left and when no other thread has faulted meanwhile, as a second
    // fault raises the count to 2. The report is written by now, since RestartCallback does not
    // return.
    if (crash.handlerCount == count && crash.exitValue >= 1 && crash.callback) crash.callback();
    // _exit skips exit handlers and static destructors, which could hang or fault again on the
    // state a fault left.
    _exit(1);
}

// A signal handler gets no argument of its own, so each variant needs a function to know which row
// of `previous` belongs to it.
void CrashHandler0(int signal, siginfo_t* info, void* context) {
    CrashHandler(signal, info, context, 0);
}
void CrashHandler1(int signal, siginfo_t* info, void* context) {
    CrashHandler(signal, info, context, 1);
}

// Walks once outside any handler, so that whatever the unwinder sets up on first use is ready.
_Unwind_Reason_Code CountFrame(struct _Unwind_Context*, void* frames) {
    ++*static_cast<int*>(frames);
    return _URC_NO_REASON;
}

// The stacks live for the whole process, as the threads that use them may; past the pool the last is shared.
void GiveThreadAnAltStack() {
    constexpr int kStacks = 16;
    alignas(16) static char stacks[kStacks][kAltStackSize];
    static std::atomic<int> next{0};
    // sigaltstack counts for the calling thread alone, and each install takes a slot: the 17th
    // call gets 16 and uses index 15. Without such a stack a handler could not start after the
    // thread's own stack has overflowed.
    const int slot = next.fetch_add(1);
    stack_t stack = {};
    stack.ss_sp = stacks[slot < kStacks ? slot : kStacks - 1];
    stack.ss_size = kAltStackSize;
    sigaltstack(&stack, nullptr);
}

// --- the hang hook ---

bool PlatformSetUp() {
    // The class is kept once found; until then each call looks again. Both functions have to be
    // there, or the hang hook is not started.
    HangState& hang = Hang();
    if (!hang.watcherClass)
        hang.watcherClass = watchdog_platform::FindClass(watchdog_platform::kWatcherClassPath);
    return hang.watcherClass && hang.watcherClass->logQuit && hang.watcherClass->restartActivity;
}

// Reads on to the line feed even when the line is longer than the buffer, so the next call starts
// on a new line. An empty line gives false, just as the end does.
bool ReadLine(int fd, char* line, size_t capacity) {
    size_t used = 0;
    char c;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') break;
        if (used + 1 < capacity) line[used++] = c;
    }
    line[used] = '\0';
    return used > 0;
}

// The "SigBlk:" mask of a thread's status, or -1 when the status has no such line.
long long BlockedSignals(int fd) {
    char line[256];
    while (ReadLine(fd, line, sizeof line))
        if (std::strncmp(line, "SigBlk:\t", 8) == 0)
            return static_cast<long long>(std::strtoull(line + 8, nullptr, 16));
    return -1;
}

// Finds the thread to which WatchThread sends the SIGQUIT that QuitHandler has taken. Both ids
// stay -1 when there is none, and then nothing is sent on.
void LocateSignalCatcher() {
    HangState& hang = Hang();
    const int process = getpid();
    char path[64];
    ProcPath(path, sizeof path, process, "/task");
    DIR* tasks = opendir(path);
    if (!tasks) return;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        const int thread = std::atoi(entry->d_name);
        char name[64] = {};
        ProcPath(path, sizeof path, thread, "/comm");
        const int commFd = open(path, O_RDONLY | O_CLOEXEC);
        if (commFd < 0) continue;
        const ssize_t got = read(commFd, name, sizeof name - 1);
        close(commFd);
        if (got < 14 || std::strncmp(name, "Signal Catcher", 14) != 0) continue;
        ProcPath(path, sizeof path, thread, "/status");
        const int statusFd = open(path, O_RDONLY | O_CLOEXEC);
        if (statusFd < 0) continue;
        const long long blocked = BlockedSignals(statusFd);
        close(statusFd);
        // SIGQUIT is signal 3, thus the mask bit with the value 4. A mask of 0x1204 has it blocked
        // and the thread is passed over; 0x1200 or a missing mask is accepted.
        if (blocked < 0 || !(blocked & 4)) {
            hang.catcherProcess = process;
            hang.catcherThread = thread;
            break;
        }
    }
    closedir(tasks);
}

void SetQuitBlocked(bool blocked) {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGQUIT);
    pthread_sigmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &quit, nullptr);
}

// Only wakes WatchThread, which does the work outside the handler. The flag serves the polling
// there when the semaphore cannot be used.
void QuitHandler(int, siginfo_t*, void*) {
    HangState& hang = Hang();
    SetQuitBlocked(true);
    hang.wakeUpFlag = true;
    if (hang.semaphoreUsable) sem_post(&hang.wakeUp);
}

void* WatchThread(void*) {
    HangState& hang = Hang();
    for (;;) {
        hang.wakeUpFlag = false;
        bool woken = hang.semaphoreUsable && sem_wait(&hang.wakeUp) == 0;
        while (!woken) {
            usleep(100000);
            woken = hang.wakeUpFlag;
        }
        // tgkill reaches that one thread; a signal sent to the whole process could land in
        // QuitHandler again.
        if (hang.catcherProcess >= 0 && hang.catcherThread >= 0)
            syscall(SYS_tgkill, static_cast<int>(hang.catcherProcess), static_cast<int>(hang.catcherThread),
                    SIGQUIT);
        if (hang.watcherClass && hang.watcherClass->logQuit) {
            hang.watcherClass->logQuit();
            if (hang.mode & 8) _exit(1);
        }
        SetQuitBlocked(false);
    }
    return nullptr;
}

// Mode -2 does nothing and -1 only looks up the class. Other values are bits: 4 skips the search
// for the signal catcher, 8 ends the process after logging, so 12 does both. Once started, a call
// changes the mode alone; without the platform's class it returns unstarted and a later call tries
// again.
void HangCallback(void*, int32_t mode) {
    HangState& hang = Hang();
    std::lock_guard guard(hang.lock);
    if (mode == -2) return;
    if (mode == -1) {
        PlatformSetUp();
        return;
    }
    hang.mode = mode;
    if (hang.started) return;
    if (!PlatformSetUp()) return;
    if (!(mode & 4)) LocateSignalCatcher();
    hang.semaphoreUsable = sem_init(&hang.wakeUp, 0, 0) == 0;
    pthread_t watcher;
    if (pthread_create(&watcher, nullptr, WatchThread, nullptr) != 0) {
        hang.started = true;
        return;
    }
    pthread_detach(watcher);
    // The handler goes in after the semaphore and the thread, so that the first SIGQUIT finds
    // both.
    struct sigaction action = {};
    action.sa_sigaction = QuitHandler;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGQUIT);
    if (sigaction(SIGQUIT, &action, nullptr) == 0) SetQuitBlocked(false);
    hang.started = true;
}

// Looks up the class itself if the hang hook never did. The process ends even when no restart
// function is found.
[[noreturn]] void RestartCallback() {
    const watchdog_platform::WatcherClass* watcher = Hang().watcherClass;
    if (!watcher) watcher = watchdog_platform::FindClass(watchdog_platform::kWatcherClassPath);
    if (watcher && watcher->restartActivity) watcher->restartActivity();
    _exit(0);
}

}  // namespace

}  // namespace nightjar

extern "C" {

void InstallUncaughtExceptionHandler(const char* path, const char* version, NightjarCrashCallback callback,
                                     int32_t signalSwitch, int32_t variant) {
    using namespace nightjar;
    CrashState& crash = Crash();
    // Each install switches reporting off and clears the budget, so SetUncaughtExceptionHandler
    // has to be called after it.
    crash.reporting = false;
    crash.exitValue = 0;
    crash.onExit = false;
    // A second install keeps the path, version, callback and switch of the first. Reading the maps
    // here gives the handler a list to search without reading them first.
    if (!crash.installedOnce) {
        crash.installedOnce = true;
        CopyText(crash.path, sizeof crash.path, path);
        CopyText(crash.version, sizeof crash.version, version);
        crash.callback = callback;
        crash.signalSwitch = signalSwitch;
        crash.maps.Read();
        int frames = 0;
        _Unwind_Backtrace(CountFrame, &frames);
    }
    GiveThreadAnAltStack();
    const int slot = variant == 1 ? 1 : 0;
    struct sigaction action = {};
    action.sa_sigaction = slot == 1 ? CrashHandler1 : CrashHandler0;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        if (!crash.signalSwitch) break;
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        // An ignored signal stays ignored.
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        struct sigaction replaced = {};
        if (sigaction(signal, &action, &replaced) != 0) continue;
        // Installed twice in a row, a variant would find itself; storing that would make PassOn
        // call the same handler without end.
        if (!((replaced.sa_flags & SA_SIGINFO) && replaced.sa_sigaction == action.sa_sigaction))
            crash.previous[slot][signal] = replaced;
    }
}

void SetUncaughtExceptionHandler(bool reporting, int32_t stackDepth, int32_t exitValue, int32_t retryCount,
                                 bool onExit) {
    nightjar::CrashState& crash = nightjar::Crash();
    crash.stackDepth = stackDepth;
    crash.exitValue = exitValue;
    crash.retryCount = retryCount;
    crash.onExit = onExit;
    // Set last, so a handler that sees reporting switched on also sees the values above.
    crash.reporting = reporting;
}

int32_t CPUType() {
    return 1;
}

NightjarHangCallback ANRCallback() {
    return nightjar::HangCallback;
}

NightjarCrashCallback UEHCallback() {
    return nightjar::RestartCallback;
}
}
