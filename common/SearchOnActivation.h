#pragma once

#include <functional>

// The lists of the popups are searched each time the popup is activated, but not on the
// activation that follows a failed search: its error box took the activation away and
// gives it back, and searching again would fail again without end.
class SearchOnActivation
{
public:
    // `search` returns false when it failed.
    void activated(const std::function<bool()> &search)
    {
        if (m_failed)
            m_failed = false;
        else
            m_failed = !search();
    }

private:
    bool m_failed = false;
};
