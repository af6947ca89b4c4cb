/*
 * Wraps poppler's command-line tools. Each call runs the tool as a child process and reads its
 * standard output: pdftotext for text, pdfinfo for the page count, pdftoppm for the picture.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

QString PdfText::tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // no limit of its own: a tool on a loaded machine may take long; ctest ends a suite that hangs
    p.waitForFinished(-1);
    // The exit status is not checked: a tool that cannot start or writes nothing gives "".
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfText::text(const QString &path, int page)
{
    QStringList args{QStringLiteral("-layout")};
    // "-f N -l N" limits pdftotext to page N; the trailing "-" sends the text to standard output,
    // where tool reads it.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    return tool(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
}

int PdfText::pages(const QString &path)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(tool(QStringLiteral("pdfinfo"), {path}));
    // -1 when the output has no "Pages:" line, as when pdfinfo did not run.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfText::words(const QString &text)
{
    return QString(text).replace(QChar(1), u' ').simplified();
}

void PdfText::shootFirstPage(const QString &path, const QString &name)
{
    const QString shots = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (shots.isEmpty())
        return;
    // With -singlefile, pdftoppm writes name.png at 80 dpi, without a page number in the name.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                       QStringLiteral("-singlefile"), path, shots + u'/' + name});
}
