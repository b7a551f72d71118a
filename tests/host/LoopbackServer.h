#pragma once

#include <optional>
#include <string>
#include <thread>

namespace test {

/// A web server on a free port of this machine that answers one request.
class LoopbackServer {
public:
    /// What the server does with a connection.
    struct Script {
        bool listens = true;
        std::optional<std::string> response;  ///< Without one it stalls.
    };

    static Script Answer(const std::string& status, const std::string& body);

    explicit LoopbackServer(Script script);
    ~LoopbackServer();

    std::string Url(const std::string& scheme = "http") const;

private:
    void Serve(const std::string& response) const;

    int _socket;
    int _port = 0;
    std::thread _thread;
};

}  // namespace test
