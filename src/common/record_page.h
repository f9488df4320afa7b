#pragma once

#include "common/page_bindings.h"
#include "formats/record_formats.h"
#include "records/field_io.h"

#include <QWidget>

enum class LoadStatus { Loaded, CannotOpen, StoppedShort };

// A page of the main window, one per record kind. Its controls are made by
// setUpControls() rather than by the constructor, so that the window can
// make the pages behind the one in front after its first frame; no one uses
// a page before its controls are made.
class RecordPageBase : public QWidget {
public:
    using QWidget::QWidget;

    // Makes the controls, once. A page already shown shows them at once.
    void setUpControls();
    // Every control to its New value.
    virtual void resetPage() = 0;
    // Reads the record file at the path through its kind's reader and shows
    // what it loaded, as far as it loaded.
    virtual LoadStatus openFile(const QString &path) = 0;
    // Writes the record the page shows to the path through its kind's writer.
    virtual WriteResult saveFile(const QString &path) const = 0;
    // Puts the focus on the control that shows the field, named as messages
    // name a field ("levels[2].xp"); on the page itself where no control
    // shows it (the record name, reserved bytes) or the one that does is
    // hidden (the summon row of a power that summons nothing).
    virtual void focusField(const QString &field) = 0;

protected:
    virtual void makeControls() = 0;
    void focusControl(QWidget *control);

private:
    bool controlsMade = false;
};

// A page whose controls are the only copy of the record being edited, bound
// to its fields by the page's binding table. A page with rules that depend
// on a field applies them where it shows or gives a record.
template <typename RecordT>
class RecordPage : public RecordPageBase {
public:
    using Record = RecordT;
    using RecordPageBase::RecordPageBase;

    void resetPage() override { showRecord(Record{}); }
    // A load that stopped short shows what it read, the rest as New shows
    // it, with every rule that depends on a field applied to what is shown.
    LoadStatus openFile(const QString &path) override
    {
        const auto load = kFormat.read(path);
        if (!load)
            return LoadStatus::CannotOpen;
        showRecord(load->record);
        return load->stoppedAt ? LoadStatus::StoppedShort : LoadStatus::Loaded;
    }
    WriteResult saveFile(const QString &path) const override { return kFormat.write(path, record()); }
    virtual void showRecord(const Record &record) { bindings.show(record); }
    virtual Record record() const { return bindings.read(); }
    void focusField(const QString &field) override { focusControl(bindings.controlOf(field.toStdString())); }

protected:
    PageBindings<Record> bindings;

private:
    // The kind's row of the table of kinds.
    static constexpr const auto &kFormat = std::get<kKindIndexOf<Record>>(kRecordFormats);
};
