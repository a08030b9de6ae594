// Child processes for tests of files: a body run in a child (file-size limits, rights without
// the capabilities of root) and a child that holds a file as another program would.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Runs `body` in a child process and returns its exit status as waitpid gives it.
template <class Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    _exit(body());
  }
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return status;
}

// Lets the permissions of files and folders bind this process also when it runs as root.
inline bool DropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[2] = {};
  return syscall(SYS_capset, &header, none) == 0;
}

// A child process that holds a file until it is destroyed: opened with `flags` and, with `lock`,
// locked as a save locks it (flock). The constructor returns once the child holds the file.
class FileHolder {
 public:
  FileHolder(const std::string& file, int flags, bool lock) {
    int ready[2];
    if (pipe(ready) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
      close(ready[0]);
      const int fd = open(file.c_str(), flags | O_CLOEXEC, 0600);
      const char ok = fd >= 0 && (!lock || flock(fd, LOCK_EX) == 0) ? '1' : '0';
      if (write(ready[1], &ok, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char ok = '0';
    holds_ = child_ > 0 && read(ready[0], &ok, 1) == 1 && ok == '1';
    close(ready[0]);
  }
  ~FileHolder() { Release(); }
  // Ends the child: the file is free.
  void Release() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

  // Whether the child opened (and locked) the file.
  bool Holds() const { return holds_; }

 private:
  pid_t child_ = -1;
  bool holds_ = false;
};
