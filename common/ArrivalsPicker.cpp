/*
 * Keeps one arrivals picker in a function-local static; installing replaces it, and opening shows
 * an error box and returns false while none is set.
 */
#include "ArrivalsPicker.h"

#include "app/base/MessageBoxes.h"

namespace {
ArrivalsPicker &installed()
{
    static ArrivalsPicker picker;
    return picker;
}
} // namespace

void InstallArrivalsPicker(ArrivalsPicker picker)
{
    installed() = std::move(picker);
}

bool OpenArrivalsPicker(QWidget *owner, const QString &taskDate, const QString &word, QString &rsvNo)
{
    if (!installed()) {
        ShowErrorDialog(QStringLiteral("도착예정자 조회 화면이 설치되어 있지 않습니다."));
        return false;
    }
    return installed()(owner, taskDate, word, rsvNo);
}
