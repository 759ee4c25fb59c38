#pragma once
// The preset zoom chosen on the user page decides the paper sizes the paper and camera print
// pages offer: a zoom change there fills their size lists again, through a signal the page host
// connects (a tree page link), not through the pages looking for one another.
class CTreePage;

// A page whose paper-size lists follow the preset zoom.
class PresetZoomFollower {
public:
    // Fills the page's paper-size lists again; nothing before the page is set up.
    virtual void RefillPaperSizeLists() = 0;

protected:
    ~PresetZoomFollower() = default;
};

// The tree page link (RegisterTreePageLink): when page is the user page and other follows the
// zoom, each zoom change on page refills other's lists for as long as both exist. Any other pair
// is left alone.
void LinkPresetZoom(CTreePage& page, CTreePage& other);
