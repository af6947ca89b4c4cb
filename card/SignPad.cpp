/*
 * Holds one replaceable factory per pad kind, each kept in a function-local static, which the
 * dialogs call through MakeNiceSignPad and MakeKsnetSignPad.
 */
#include "card/SignPad.h"

namespace {

std::function<std::unique_ptr<INiceSignPad>()> &niceFactory()
{
    static std::function<std::unique_ptr<INiceSignPad>()> f;
    return f;
}

std::function<std::unique_ptr<IKsnetSignPad>()> &ksnetFactory()
{
    static std::function<std::unique_ptr<IKsnetSignPad>()> f;
    return f;
}

} // namespace

void SetNiceSignPadFactory(std::function<std::unique_ptr<INiceSignPad>()> factory)
{
    niceFactory() = std::move(factory);
}

void SetKsnetSignPadFactory(std::function<std::unique_ptr<IKsnetSignPad>()> factory)
{
    ksnetFactory() = std::move(factory);
}

std::unique_ptr<INiceSignPad> MakeNiceSignPad()
{
    // With no factory installed this returns null, which the dialog reports as "eOPN".
    return niceFactory() ? niceFactory()() : nullptr;
}

std::unique_ptr<IKsnetSignPad> MakeKsnetSignPad()
{
    return ksnetFactory() ? ksnetFactory()() : nullptr;
}
