#pragma once
// Characters compared without their case: the simple case folding of the
// Unicode data, every script (one code point to one). Two characters are the
// same without case when their foldings are equal: 'K', 'k' and the Kelvin
// sign; 'Σ', 'σ' and 'ς'; 'Ș' and 'ș'. Turkic dotted and dotless i keep
// their own (U+0130 and U+0131 fold to themselves), as the data has it.
namespace unicode {

// The folding of c; c itself when it has none (also for values above the
// code points).
char32_t simpleCaseFold(char32_t c);

} // namespace unicode
