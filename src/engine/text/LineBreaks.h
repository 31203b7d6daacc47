#pragma once

#include <pango/pango.h>

#include <string>
#include <vector>

namespace orb {

/// A paragraph that wraps must not end in a line that holds only punctuation or one short word: the reader takes
/// it for a stray. When the layout's width leaves one, the width narrows, keeping the number of lines, until
/// words enough come down to join it. Returns the width the layout keeps, in Pango units.
int balanceLines(PangoLayout* layout);
/// Whether a paragraph of the layout ends in such a line, judged against `width`, in Pango units.
bool hasStrandedLine(PangoLayout* layout, int width);

/// The text of each line as the layout sets it, without the breaks between them.
std::vector<std::string> layoutLines(PangoLayout* layout);

}  // namespace orb
