#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// A program run as a child process with pipes to its standard input, output and error, so a test can
// drive it line by line and read what it writes. The child is killed if it is still running at the end.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments)
    {
        int in[2], out[2], err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
            throw std::runtime_error("pipe failed");
        pid = fork();
        if (pid < 0)
            throw std::runtime_error("fork failed");
        if (pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
                close(fd);
            std::vector<char*> argv;
            for (const std::string& a : arguments)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        input = in[1];
        output = out[0];
        error = err[0];
        signal(SIGPIPE, SIG_IGN); // a child that has already ended must not end the test
    }

    ~ChildProcess()
    {
        CloseInput();
        if (pid > 0 && !waited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(output);
        close(error);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Write(const std::string& text)
    {
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(input, text.data() + done, text.size() - done);
            if (n <= 0)
                throw std::runtime_error("the child's input is closed");
            done += static_cast<size_t>(n);
        }
    }

    void CloseInput()
    {
        if (input >= 0)
            close(input);
        input = -1;
    }

    // The next line of standard output (without its end), or "" when the child ends or the time is up.
    std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            if (const size_t end = out.find('\n'); end != std::string::npos) {
                std::string line = out.substr(0, end);
                out.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !Pump(static_cast<int>(left.count())))
                return {};
        }
    }

    // Waits for the end (closing its input first); returns the exit code, or -1 after the timeout or a signal.
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        CloseInput();
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!Pump(50))
                usleep(10000);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                waited = true;
                for (int i = 0; i < 500 && Pump(10); ++i) { // what it wrote before it ended
                }
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

    // What it wrote to standard output that no ReadLine took, and all of standard error.
    const std::string& Output() const { return out; }
    const std::string& Errors() const { return err; }

private:
    // Reads what is ready on output and error, waiting up to the time given; false once both are closed.
    bool Pump(int milliseconds)
    {
        if (outputClosed && errorClosed)
            return false;
        pollfd fds[2] = {{outputClosed ? -1 : output, POLLIN, 0}, {errorClosed ? -1 : error, POLLIN, 0}};
        if (poll(fds, 2, milliseconds) <= 0)
            return true;
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 0 ? out : err).append(buffer, static_cast<size_t>(n));
            else
                (i == 0 ? outputClosed : errorClosed) = true;
        }
        return !(outputClosed && errorClosed);
    }

    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int error = -1;
    bool outputClosed = false;
    bool errorClosed = false;
    bool waited = false;
    std::string out;
    std::string err;
};

} // namespace testing_support
