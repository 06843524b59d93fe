// Shown at the end of a run: the count is the balance's growth since the run started.
#include "coins/RunCoinks.h"

#include "flow/Manager.h"
#include "platform/ui/Graphic.h"

namespace oink {

std::string RunCoinks::Line(int coinks) {
    return std::to_string(coinks) + (coinks == 1 ? " coink saved" : " coinks saved");
}

void RunCoinks::OnEnable() {
    if (Text* t = label.Get()) t->text = Line(Manager::Instance().CoinksThisRun());
}

}  // namespace oink
