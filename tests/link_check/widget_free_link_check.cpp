// Never run for what it does: it links every object of the widget-free libraries against Qt Core
// alone, so any of them that calls into widgets fails the build here.
int main()
{
    return 0;
}
