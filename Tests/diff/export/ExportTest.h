#pragma once

#include "diff/export/ModelExport.h"
#include "support/HostedTest.h"
#include "support/ScratchFolder.h"

namespace support {

/// The lines, each ended with CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

/// Exports a project that the test puts together by hand.
class ExportTest : public HostedTest {
protected:
    diff::ExportResult Export() {
        diff::ExportResult result;
        report = RunCommand([&] { result = diff::ExportModelCsv(os::FromNativePath(folder / "")); });
        EXPECT_THAT(report.refusals, testing::IsEmpty());
        return result;
    }

    /// The file's bytes after an export that succeeds.
    std::string Exported(const char* file) {
        EXPECT_EQ(Export().status, host::HostError::None);
        EXPECT_THAT(report.messages, testing::IsEmpty());
        return ReadFile(folder / file);
    }

    /// Adds an element on story 1 and layer 1, with the ID "E" and a GUID that ends in its number, from 1.
    template <typename Fields>
    standin::Element& Put(host::HostElementType type, const Fields& fields, const host::HostElementExtras& shape = {}) {
        standin::Element element{
            .record = {.type = type, .guid = {0, ++elementCount_}, .floorInd = 1, .layer = 1, .fields = fields},
            .id = "E"};
        element.SetShape(shape);
        if (const std::int32_t* part = standin::FindLibraryPartField(element.record); part != nullptr && *part != 0) {
            element.part = host.library.Find(*part);
            element.SetParameters(element.part->Defaults());
        }
        return host.project.Edit(host.project.Add(std::move(element)));
    }

    /// Lets the calls of that name fail: all of them, or only the n-th.
    void FailCalls(const std::string& name, int only = 0) {
        host.failCall = [name, only, seen = 0](std::string_view call, std::int64_t) mutable {
            return call == name && (++seen == only || only == 0);
        };
    }

    const ScratchFolder folder;
    standin::CommandReport report;

private:
    std::uint64_t elementCount_ = 0;
};

} // namespace support
