/*
 * Builds the tick badge shared by the gear and shop cells.
 */
#include "content/popups/ListRows.h"

namespace content {

using namespace kit;

Object& TickBadge(Parent parent, std::string name, const Box& box) {
    // The rim is the parent of the rest, so the returned object shows or hides the whole badge.
    const ui::Image& rim = Disc(parent, std::move(name), box, kInk);
    Icon(Disc(rim, "face", Fill(5), kGreen), "icon", Fill(7), "tick");
    return rim.GetObject();
}

}  // namespace content
