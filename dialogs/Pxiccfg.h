#pragma once
// The input capture and output compare dialogs: one instance holds the
// settings of every channel of its kind (each setting's name ends in its
// channel number), and the dialog makes a page per channel whose pin the
// device has. OK applies, then checks the 16-bit timer that each active
// channel runs on.
#include "dialogs/RunTimePages.h"

// What the two dialogs differ in.
struct ChannelDialogSpec {
  DialogSpec dialog;
  const char* prefix;       // of the pin functions and page captions: "IC", "OC"
  const char* pageControl;  // the page control's Name
  std::span<const LayoutEntry> page;  // the controls of a channel's page
  const char* modeName;      // part of the name of a channel's mode setting
  const char* disabledText;  // part of the text of a mode that switches the channel off
};

// The channel a setting belongs to: the whole number its name ends in
// (blanks after it ignored), 0 when it ends in none; -1 for a number beyond
// the channels 0 to 15.
int ChannelOfSetting(const AnsiString& name);

class TChannelPagesForm : public TRunTimePagesForm {
 public:
  TChannelPagesForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node,
                    const ChannelDialogSpec& spec);

  TPageControl* PageControl() const { return pages_; }
  // Apply, then the time-base check and Close. Without an instance Apply's
  // message is shown once and the dialog stays open.
  void OkBtnClick(TObject* sender) override;

 private:
  // Checks the timer of every active channel, each timer warned of at most
  // once.
  void CheckTimeBases() const;

  const ChannelDialogSpec& channelSpec_;
  TPageControl* pages_;
};

class TInputCaptureCfgForm : public TChannelPagesForm {
 public:
  TInputCaptureCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node);
};

class TOutputCompareCfgForm : public TChannelPagesForm {
 public:
  TOutputCompareCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node);
};
