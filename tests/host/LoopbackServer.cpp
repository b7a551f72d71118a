/*
 * Opens a TCP port on the loopback address and plays one scripted exchange on it. The constructor
 * binds and, if told to, listens; a thread exists only when there is a response to give, and the
 * destructor ends it before closing the socket.
 */
#include "host/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace test {

LoopbackServer::Script LoopbackServer::Answer(const std::string& status, const std::string& body) {
    return {.response = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body)};
}

LoopbackServer::LoopbackServer(Script script) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in `address` is still 0, so the system picks a free one, and `getsockname` writes
    // it back for `_port`.
    if (bind(_socket, generic, size) || getsockname(_socket, generic, &size) ||
        (script.listens && listen(_socket, 1))) {
        throw std::system_error(errno, std::generic_category(), "cannot open a port");
    }
    _port = ntohs(address.sin_port);
    // The thread keeps its own copy of the response, so `script` may go. Without a response, a
    // listening socket still lets a client connect, but nothing replies.
    if (script.response) _thread = std::thread(&LoopbackServer::Serve, this, *script.response);
}

LoopbackServer::~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR);  // Wakes a thread that is still waiting for its client.
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url(const std::string& scheme) const {
    return fmt::format("{}://127.0.0.1:{}/values.json", scheme, _port);
}

void LoopbackServer::Serve(const std::string& response) const {
    const int client = accept(_socket, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    // `MSG_NOSIGNAL` keeps a client that has hung up from ending the test program with SIGPIPE.
    if (recv(client, request, sizeof request, 0) > 0) send(client, response.data(), response.size(), MSG_NOSIGNAL);
    close(client);
}

}  // namespace test
