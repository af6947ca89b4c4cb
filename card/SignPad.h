#pragma once

#include <QString>

#include <functional>
#include <memory>

// The two serial sign pads the signature dialogs drive, as the operations the dialogs
// use. The pads' own drivers are the installation's: each is made by a factory the
// installation (or a test, with a scripted pad) installs; without one the pad cannot
// be opened and the dialog says so.

// The NICE pad.
class INiceSignPad
{
public:
    virtual ~INiceSignPad() = default;
    virtual bool Open(int port, int baud) = 0;
    virtual void Close() = 0;
    // Command 66 ('B') signature, 69 ('E') identification number; 1 accepted. (A card PIN
    // is never asked on a pad by this program.)
    virtual int RequestInput(int command, const QString &text) = 0;
    virtual void Confirm() = 0;
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void CancelInput() = 0;
    // Kind 1 the signature data, 2 the entered number.
    virtual QString Data(int kind) = 0;
    // 0 cancelled on the pad, 1 data arrived, above 1 still waiting, below 0 an error.
    virtual int ArrvData() = 0;
    // The pad's bitmap of the last signature ("SignDataBmp1.bmp" in `folder`), when it writes one.
    virtual void WriteBitmap(const QString &folder) { Q_UNUSED(folder); }
};

// The KSNET pad: data arrives through the two callbacks.
class IKsnetSignPad
{
public:
    virtual ~IKsnetSignPad() = default;
    virtual void Open(int port, int baud) = 0;
    virtual bool IsOpen() = 0;
    virtual void SetMode(int mode) = 0;
    virtual void Setting(int value) = 0;
    virtual int RequestSign(const QString &l1, const QString &l2, const QString &l3, const QString &l4) = 0;
    virtual int RequestId(const QString &l1, const QString &l2, const QString &l3, const QString &l4) = 0;
    virtual void Confirm() = 0;
    virtual void CancelInput() = 0;
    virtual void Stop() = 0;
    virtual void SaveSign(const QString &data, const QString &path) = 0;
    virtual void Close() = 0;
    // The signature, and a number entered on the pad.
    std::function<void(const QString &)> OnRecvSignData, OnRecvPinData;
};

void SetNiceSignPadFactory(std::function<std::unique_ptr<INiceSignPad>()> factory);
void SetKsnetSignPadFactory(std::function<std::unique_ptr<IKsnetSignPad>()> factory);
std::unique_ptr<INiceSignPad> MakeNiceSignPad();
std::unique_ptr<IKsnetSignPad> MakeKsnetSignPad();
