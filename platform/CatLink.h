#pragma once

#include <QByteArray>
#include <QString>

// The link to the card-terminal program on this workstation (the program that owns the
// IC reader and the sign pad and talks to the card network). It replaces the vendor's
// client library; the program itself, or tools/kscat-sim, listens on a loopback port.
//
// Framing on the link, one exchange per connection:
//   client -> terminal  the request telegram exactly as built: four ASCII digits giving
//                       the length in bytes of the rest, then the rest (456 bytes in
//                       all for a card-terminal request);
//   terminal -> client  exactly four ASCII digits giving the length in bytes of the
//                       answer (1 to 1024), then the answer's bytes; the terminal then
//                       closes.
// The answer keeps every byte of its declared length, NUL bytes included.
// Nothing but loopback is ever dialled: the host is fixed here.
struct CatExchange
{
    // Below 1: -1 the program was not reachable (nothing was sent); 0 the request was
    // sent but no whole answer came back (closed early, or no answer in time), so the
    // request may have been carried out. 1 or more: the answer's length in bytes.
    int result = -1;
    QByteArray answer;
};

CatExchange CatApproval(quint16 port, const QByteArray &request, int connectMs, int answerMs);
