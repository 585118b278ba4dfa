# Ninja runs no more compiles and links at once than the memory free at configure time holds: a sanitized
# compile of one of the bigger sources takes up to 2 GB (the account's largest, with full debug information;
# a quarter is kept for the page cache and the linker), and an out-of-memory kill of one compiler stops the
# whole build. Compiles and links share one pool, so the pool bounds them together; never more than the cores.
# An optimised link, which optimises across sources, peaks at about 1.3 GB with its helpers, so it fits the
# share of an optimised compile.
if(NOT CMAKE_GENERATOR MATCHES "Ninja")
  return()
endif()
cmake_host_system_information(RESULT free_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(COURTROVER_SANITIZE)
  set(mb_per_job 2560)
else()
  set(mb_per_job 1280)
endif()
math(EXPR jobs "${free_mb} / ${mb_per_job}")
if(jobs LESS 1)
  set(jobs 1)
elseif(jobs GREATER cores)
  set(jobs ${cores})
endif()
set_property(GLOBAL PROPERTY JOB_POOLS courtrover_jobs=${jobs})
set(CMAKE_JOB_POOL_COMPILE courtrover_jobs)
set(CMAKE_JOB_POOL_LINK courtrover_jobs)
message(STATUS "Build jobs at once: ${jobs} (${free_mb} MB free, ${mb_per_job} MB each)")
