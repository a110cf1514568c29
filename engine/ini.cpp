/*
 * Reads whole numbers from INI text into the variables listed with them, and writes such lists
 * back to a file through `Storage`.
 */
#include "engine/ini.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "engine/text.h"

namespace vazhebaf {

void parseIni(const std::string& text, std::initializer_list<IniNumber> numbers) {
  CSimpleIniA ini(/*a_bIsUtf8=*/true);
  // Text that is too long or that the parser refuses leaves all the variables as they are.
  if (text.size() > FileStore::maxSize || ini.LoadData(text) < 0) return;
  for (const IniNumber& number : numbers) {
    const std::optional<int> value = parseWhole<int>(ini.GetValue(number.section, number.key, ""));
    // With a range of 0 to 10, a stored 11 is skipped and the variable keeps its value.
    if (value && *value >= number.least && *value <= number.most) number.value = *value;
  }
}

void loadIni(Storage& storage, const File& file, std::initializer_list<IniNumber> numbers) {
  if (const std::optional<std::string> text = storage.load(file)) parseIni(*text, numbers);
}

void saveIni(Storage& storage, const File& file, std::initializer_list<IniNumber> numbers) {
  CSimpleIniA ini;
  ini.SetSpaces(false);
  for (const IniNumber& number : numbers) ini.SetLongValue(number.section, number.key, number.value);
  std::string text;
  ini.Save(text);
  storage.save(file, std::move(text));
}

}  // namespace vazhebaf
