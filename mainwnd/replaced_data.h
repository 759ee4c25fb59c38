#pragma once
// What replaced the data the main window shows. Each source has its own order of the window's
// steps that show the new data (CQNKDlg::ShowReplacedData).
enum class ReplacedData {
    Download,          // the device's data, with the tree's selection and page kept
    DownloadOverData,  // the device's data after the user agreed to replace what was there
    CsvImport,         // the dial lists of a CSV file; the settings pages keep what they show
    DatOpen,           // the settings and lists of a .DAT file
};
