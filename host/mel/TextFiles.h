#ifndef MAYAHOST_MEL_TEXTFILES_H
#define MAYAHOST_MEL_TEXTFILES_H

#include <string>

namespace mayahost {

bool isRegularFile(const std::string& path);

// How a whole-file read or write ended.
enum class FileResult { kDone, kNotRegular, kFailed };

// The whole content of a regular file; text is unchanged unless kDone. Any other path (a named
// pipe, a device, a folder) is refused before it is opened: opening a pipe would wait for a writer.
FileResult readTextFile(const std::string& path, std::string& text);
// Creates or replaces a regular file with text. An existing path that is not a regular file is
// refused before it is opened.
FileResult writeTextFile(const std::string& path, const std::string& text);
// What to append to "Cannot open/write PATH" for a failed result: the reason when there is one.
std::string fileResultReason(FileResult result);

}  // namespace mayahost

#endif
