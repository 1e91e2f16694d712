#pragma once

#include "manualmarkup.h"

#include <QString>
#include <QStringList>

class QTextDocument;
class QObject;

// Lays a parsed manual out as a rich-text document and checks that the fonts
// it names can draw every character of it.
namespace ManualDocument {

// Latin first: the Chinese font claims ℃ and ℉ but draws them empty, and a
// claimed glyph gets no fallback; Chinese text falls through to the second.
QStringList fontFamilies();

// The characters of the manual that none of the installed families in
// fontFamilies() can draw, each once, as "U+2103 ℃ (line 12)"; empty when
// the PDF will show every character.
QStringList missingGlyphs(const ManualMarkup::Document &manual);

// Title, headings, paragraphs and bulleted lists in the families above; the
// document belongs to parent.
QTextDocument *build(const ManualMarkup::Document &manual, QObject *parent);

// Lays the document out on A4 pages for the PDF writer, no heading left
// alone at the foot of a page, and writes them with page numbers, titled
// after the manual's title. False, with the reason in *error, when the file
// could not be written; a file already there is then left as it was.
bool writePdf(QTextDocument *document, const QString &title, const QString &path, QString *error);

} // namespace ManualDocument
