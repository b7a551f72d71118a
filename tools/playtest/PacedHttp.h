#pragma once

#include "host/CurlHttp.h"

namespace playtest {

/// Slows the game to real time while a fetch is under way, so that the answer arrives when it would for a player.
class PacedHttp : public host::CurlHttp {
public:
    PacedHttp();

    void Get(const std::string& url, std::function<void(const services::Download&)> done) override;

private:
    int _underWay = 0;
};

}  // namespace playtest
