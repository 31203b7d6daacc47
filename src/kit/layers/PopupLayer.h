#pragma once

#include "kit/layers/VtLayer.h"

namespace orb {

/// What every modal popup shares: a dark backdrop, and answers that run a handler and then close it, once.
class PopupLayer : public VtLayer {
public:
    ~PopupLayer() override;
    bool init() override;
    void onExit() override;

    /// Closes the popup without running a handler.
    void OnClick_Hide_End();
    bool isClosed() const { return m_closed; }

protected:
    /// A button handler that answers with whatever the slot, a member, holds at that time.
    ClickHandler answerWith(const PopupButtonHandler& slot);
    /// Runs its own copy, since a handler may replace the slot that it came from.
    static void run(PopupButtonHandler handler);

    /// Runs if the popup goes away unanswered.
    PopupButtonHandler m_dismissHandler;

private:
    void dismiss();

    bool m_closed = false;
};

}  // namespace orb
