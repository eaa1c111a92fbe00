/*
 * Reads a tidy table into copies of a scenario's arrays and words the outcome. Imports from memory
 * and from a file both end in ImportDataBytes, which has ReadInputsTable parse the decoded bytes
 * and may go over them again in another encoding. A read failure, a cancellation and refused rows
 * are reported in separate members of DataFileImport, and the arrays come back filled only when
 * none of these happened. Callers should therefore look at Read and Cancelled before Import.
 */
#include "data_import.h"

#include <cerrno>
#include <string>

#include "byte_source.h"
#include "csv_text.h"
#include "data_import_fields.h"
#include "input_file.h"
#include "number_text.h"
#include "table_import.h"

namespace roz {

namespace {

// Empty for UTF-8, which the callers take as nothing to add. The switch lists the encodings
// without a default, so that a compiler can warn when a new one is not handled.
std::string EncodingNote(const DataImport& import) {
    switch (import.Encoding) {
        case TextEncoding::Utf8:
            return {};
        case TextEncoding::Windows1252:
            return "read as Windows-1252, as it is not valid UTF-8";
        case TextEncoding::Utf16LittleEndian:
        case TextEncoding::Utf16BigEndian:
        case TextEncoding::Utf32LittleEndian:
        case TextEncoding::Utf32BigEndian:
            break;
    }
    return std::string("read as ") + TextEncodingName(import.Encoding);
}

}  // namespace

std::size_t DataImport::ValueCount() const {
    std::size_t total = 0;
    for (const std::size_t count : Counts)
        total += count;
    return total;
}

DataImport ImportDataTable(const Scenario& base, std::string_view text, std::string_view fileName) {
    MemoryBytes bytes(text);
    return ImportDataBytes(base, bytes, fileName).Import;
}

DataFileImport ImportDataBytes(const Scenario& base, ByteSource& bytes, std::string_view fileName,
                               const ImportControl& control) {
    DataFileImport outcome;
    DecodedText decoded(bytes);
    // A text is taken for UTF-8 until a byte says otherwise; then it is read
    // again, from its start, as Windows-1252.
    for (;;) {
        // Each pass starts from an empty import and a new reader; otherwise the counts and reasons
        // gathered before a restart would be kept and added to.
        outcome.Import = DataImport{};
        CsvReader reader(decoded);
        const TableReading reading =
            ReadInputsTable(base, reader, &decoded, fileName, control, outcome.Import);
        // The source's error is looked at before the reading's result, because a failed read can
        // end the bytes early and a table cut short could pass for a complete one.
        if (bytes.Error() != 0) {
            outcome.Read = FileResult::Failure(FileError::Unreadable, SystemReason(bytes.Error()));
            outcome.Import = DataImport{};
            return outcome;
        }
        if (reading == TableReading::Cancelled) {
            outcome.Cancelled = true;
            outcome.Import = DataImport{};
            return outcome;
        }
        if (reading == TableReading::NotUtf8) {
            // Only a text still taken for UTF-8 is restarted. In other cases, or when the restart
            // fails, the import becomes a refusal with this single reason, which has no line
            // number.
            if (decoded.Encoding() == TextEncoding::Utf8 && decoded.RestartAsWindows1252())
                continue;
            outcome.Import = DataImport{};
            outcome.Import.Reasons.push_back(std::string(fileName) +
                                             ": the table is not valid UTF-8 and cannot be read again");
        }
        break;
    }
    // Set after the loop, since each pass resets Import. A refused import carries it too, for the
    // note in RefusalText.
    outcome.Import.Encoding = decoded.Encoding();
    // A last report with the final byte count. Progress may be unset, and calling an empty
    // std::function would throw.
    if (control.Progress)
        control.Progress(decoded.BytesRead());
    // A refused import hands back no arrays, so that none can be applied.
    if (!outcome.Import.Ok())
        data_import_fields::DropArrays(outcome.Import);
    return outcome;
}

DataFileImport ImportDataFile(const Scenario& base, const std::string& path, std::string_view fileName,
                              const ImportControl& control) {
    FileBytes bytes;
    // Cleared so that a failure to open is not explained by an error left over from an earlier
    // call. The errno has to be read before anything else can change it.
    errno = 0;
    const FileReadStatus status = bytes.Open(path);
    if (status == FileReadStatus::NotRegularFile)
        return {FileResult::Failure(FileError::Unreadable, InputProblem(status, 0)), false, {}};
    if (status != FileReadStatus::Ok)
        return {FileResult::Failure(FileError::Unreadable, SystemReason(errno)), false, {}};
    return ImportDataBytes(base, bytes, fileName, control);
}

std::string ImportedValuesText(const DataImport& import) {
    const std::size_t total = import.ValueCount();
    std::string text =
        FormatNumber(double(total), "###,###,###,##0") + (total == 1 ? " value" : " values") + " imported";
    // The colon comes before the first parameter that has a value and commas before the later
    // ones, so skipped parameters leave no stray separator. With no values at all the text ends at
    // "0 values imported".
    const char* separator = ": ";
    for (const DataParameter parameter : kDataParameters) {
        const std::size_t count = import.Count(parameter);
        if (count == 0)
            continue;
        text += separator;
        text += DataParameterKeyword(parameter);
        text += ' ';
        text += FormatNumber(double(count), "###,###,###,##0");
        separator = ", ";
    }
    if (const std::string note = EncodingNote(import); !note.empty())
        text += " (" + note + ")";
    return text;
}

std::string RefusalText(const DataImport& import) {
    std::string text;
    for (const std::string& reason : import.Reasons) {
        text += reason;
        text += '\n';
    }
    if (import.MoreReasons > 0)
        text += "... and " + std::to_string(import.MoreReasons) +
                (import.MoreReasons == 1 ? " more bad row\n" : " more bad rows\n");
    // The reasons quote fields as they were decoded, so the encoding helps to explain odd
    // characters in them.
    if (const std::string note = EncodingNote(import); !note.empty())
        text += "(the table was " + note + ")\n";
    return text;
}

FileResult ReadDataFile(const std::string& path, std::string& text) {
    int error = 0;
    const FileReadStatus status = ReadInput(path, kMaxDataFileBytes, text, error);
    switch (status) {
        case FileReadStatus::Ok:
            return FileResult::Success();
        // Too large is told apart from unreadable because the limit is the table's, not the
        // system's. The limit of 256 · 2^20 bytes appears as 268,435,456 when the grouping sign is
        // a comma.
        case FileReadStatus::TooLarge:
            return FileResult::Failure(FileError::InvalidFormat,
                                       "larger than a table may be (" +
                                           FormatNumber(double(kMaxDataFileBytes), "###,###,###,##0") +
                                           " bytes)");
        case FileReadStatus::CannotOpen:
        case FileReadStatus::NotRegularFile:
        case FileReadStatus::Refused:
        case FileReadStatus::ReadError:
        case FileReadStatus::OutOfMemory:
            break;
    }
    return FileResult::Failure(FileError::Unreadable, InputProblem(status, error));
}

}  // namespace roz
