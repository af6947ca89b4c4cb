/*
 * Converts text between UTF-8 and code page 949 through one iconv helper. The helper grows its
 * output buffer as needed and writes '?' for each input step it cannot convert. ToCp949 feeds it
 * the string's UTF-8 bytes, and FromCp949 decodes its UTF-8 result.
 */
#include "TextCodec.h"

#include <iconv.h>

namespace {

QByteArray convert(const char *to, const char *from, const QByteArray &in, bool toCp949)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return toCp949 ? in : in;
    QByteArray out;
    // The buffer starts at twice the input plus 16 bytes (10 bytes give 36), and each E2BIG
    // doubles it.
    out.resize(in.size() * 2 + 16);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
            if (errno == E2BIG) {
                // The written offset is taken before resizing because the resize may move the
                // buffer and leave dst pointing into freed memory.
                const qsizetype used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = size_t(out.size() - used);
                continue;
            }
            // an unmappable or broken character: write '?' and step over it
            if (dstLeft == 0) {
                const qsizetype used = dst - out.data();
                out.resize(out.size() + 16);
                dst = out.data() + used;
                dstLeft = size_t(out.size() - used);
            }
            *dst++ = '?';
            --dstLeft;
            // skip one UTF-8 sequence or one byte
            int skip = 1;
            if (toCp949) {
                const unsigned char c = static_cast<unsigned char>(*src);
                // When encoding, a bad step skips one whole UTF-8 sequence judged by its lead byte
                // (0xED gives 3, a continuation byte gives 1); when decoding, it skips one byte.
                skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            }
            // Keeps a sequence cut off at the end of the input from stepping past srcLeft: a
            // 4-byte lead with 2 bytes left skips 2.
            skip = int(qMin<size_t>(size_t(skip), srcLeft));
            src += skip;
            srcLeft -= size_t(skip);
        }
    }
    out.resize(dst - out.data());
    iconv_close(cd);
    return out;
}

} // namespace

QByteArray ToCp949(const QString &text)
{
    return convert("CP949", "UTF-8", text.toUtf8(), true);
}

QString FromCp949(const QByteArray &bytes)
{
    return QString::fromUtf8(convert("UTF-8", "CP949", bytes, false));
}
